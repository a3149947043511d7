/*
 * Gives writeHelp an empty body, so calling it writes no output.
 */
#include "Jobs.h"
namespace gen {
void writeHelp(const Output&) {}
}
