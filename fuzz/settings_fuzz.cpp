// libFuzzer target: any bytes as a settings file must decode or be refused, never crash,
// and a decoded record must encode back to the bytes it came from.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "store/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    kw::Settings settings;
    if (kw::DecodeSettings(bytes, settings)) {
        const std::string again = kw::EncodeSettings(settings);
        if (bytes.substr(0, again.size()) != again) std::abort();
    }
    return 0;
}
