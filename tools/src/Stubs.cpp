#include "Jobs.h"
namespace gen {
void writeSounds(const Output&) {}
void writeTunes(const Output&) {}
void writeHelp(const Output&) {}
}
