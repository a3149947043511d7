#include "Jobs.h"
namespace gen {
void writeTunes(const Output&) {}
void writeHelp(const Output&) {}
}
