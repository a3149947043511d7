// libFuzzer target: any bytes as Parameters.prm. They decode or are refused, never crash, and
// a decoded record encodes back to the bytes it came from. Then on a real file in a scratch
// directory: ReadSettingsFile and LoadOrCreateSettings agree with the decoder and leave the
// file alone; a changed record is written at offset 0 with the old tail kept behind it and
// reads back as written; a missing file is created with the defaults; a read-only file is
// refused and left whole. No temporary file is ever left behind.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzDir.h"
#include "store/DataFile.h"
#include "store/Settings.h"

namespace {

using kw::fuzz::Check;
using kw::fuzz::ReadFile;

std::string Encoded(const kw::Settings& s) { return kw::EncodeSettings(s); }

kw::Settings Defaults() {
    kw::Settings s;
    kw::SetDefaultSettings(s);
    return s;
}

void CheckOnlyTheFile(const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        Check(name == kw::kSettingsFileName || name == kw::kDataLockName);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    kw::Settings decoded;
    const bool decodes = kw::DecodeSettings(bytes, decoded);
    if (decodes) Check(std::string_view(bytes).substr(0, Encoded(decoded).size()) == Encoded(decoded));

    const auto& dir = kw::fuzz::Scratch().path();
    const auto file = dir / kw::kSettingsFileName;
    std::error_code ec;  // the last input may have left the file read-only or removed it
    std::filesystem::permissions(file, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    kw::fuzz::WriteFile(file, bytes);

    kw::Settings read;
    Check(kw::ReadSettingsFile(read, file) == decodes);
    Check(Encoded(read) == Encoded(decodes ? decoded : Defaults()));
    kw::Settings loaded;
    const kw::SettingsLoad load = kw::LoadOrCreateSettings(loaded, file);
    Check(load == (decodes ? kw::SettingsLoad::Loaded : kw::SettingsLoad::CreatedDefaults));
    Check(Encoded(loaded) == Encoded(read));
    Check(ReadFile(file) == bytes);

    // A change of choices, with a name taken from the input so that the record grows or
    // shrinks against the file.
    kw::Settings changed = loaded;
    changed.LayoutName = bytes.substr(bytes.size() / 2, 300);
    changed.ShowLabels = static_cast<int16_t>(~changed.ShowLabels);
    Check(kw::WriteSettingsFile(changed, file));
    const std::string record = Encoded(changed);
    const std::string written = ReadFile(file);
    Check(written.substr(0, record.size()) == record);
    Check(written.size() == std::max(record.size(), bytes.size()));
    if (bytes.size() > record.size()) Check(written.substr(record.size()) == bytes.substr(record.size()));
    kw::Settings back;
    Check(kw::ReadSettingsFile(back, file) && Encoded(back) == record);

    const std::size_t pick = std::hash<std::string>{}(bytes);
    if (pick & 1) {  // a read-only file is refused and left whole
        std::filesystem::permissions(file, std::filesystem::perms::owner_read);
        Check(!kw::WriteSettingsFile(decoded, file));
        Check(ReadFile(file) == written);
    } else if (pick & 2) {  // a first start
        std::filesystem::remove(file);
        kw::Settings fresh;
        Check(kw::LoadOrCreateSettings(fresh, file) == kw::SettingsLoad::CreatedDefaults);
        Check(ReadFile(file) == Encoded(Defaults()) && Encoded(fresh).size() == 102);
    }
    CheckOnlyTheFile(dir);
    return 0;
}
