// Feeds arbitrary bytes to the sheet file reader; whatever it reads must
// survive a write and a second read unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "print_sheet/SheetFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = pressik::ReadSheetFile(text);
    if (!read) {
        return 0;
    }
    for (const auto& row : *read) {
        for (const std::uint8_t v : row) {
            if (v > 9) {
                std::abort();
            }
        }
    }
    const auto again = pressik::ReadSheetFile(pressik::WriteSheetFile(*read));
    if (!again || *again != *read) {
        std::abort();
    }
    return 0;
}
