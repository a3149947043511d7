#include "Jobs.h"
namespace gen {
void writeClown(const Output&) {}
void writeSounds(const Output&) {}
void writeTunes(const Output&) {}
void writeHelp(const Output&) {}
}
