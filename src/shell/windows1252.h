#pragma once
// Project files hold text in Windows-1252, the 8-bit code page they have
// always been written in; the program keeps its texts in UTF-8.
#include <string>
#include <string_view>

namespace kelvane {

// True when the text is plain ASCII, the same in both encodings.
bool IsAscii(std::string_view s);

// Every byte has a character: the five bytes that the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of
// the same number, as Windows reads them, so they are written back unchanged.
std::string Windows1252ToUtf8(std::string_view bytes);
// A character outside the code page, and every byte of a broken UTF-8
// sequence, is written as "?".
std::string Utf8ToWindows1252(std::string_view utf8);

}  // namespace kelvane
