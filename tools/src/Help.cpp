#include "Jobs.h"

#include <filesystem>
#include <stdexcept>

namespace gen {

// The help text is written by hand; the generator only puts it in place.
void writeHelp(const Output& out) {
    const auto target = out.data / "Data" / "Kwintel.html";
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(out.helpSource / "Kwintel.html", target,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace gen
