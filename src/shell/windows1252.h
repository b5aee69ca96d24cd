#pragma once
// Project files hold text in Windows-1252, the 8-bit code page they have
// always been written in; the program keeps its texts in UTF-8. A text the
// code page cannot hold is stored in UTF-8 instead, and a reader tells the
// two apart by the bytes (see FileTextFromUtf8).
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

// True when the bytes are well-formed UTF-8 with at least one character
// beyond ASCII. Text in the code page rarely is: it takes a letter such as
// "Ã" followed by one of the code page's symbols.
bool IsMultiByteUtf8(std::string_view bytes);

// A text as it is stored in a file: in the code page, byte for byte as it
// has always been, when every character fits and the bytes cannot be taken
// for UTF-8; otherwise in UTF-8, so that nothing is lost. Utf8FromFileText
// gives every text back unchanged.
std::string FileTextFromUtf8(std::string_view utf8);
// A stored text: UTF-8 as IsMultiByteUtf8 tells it, otherwise the code page.
std::string Utf8FromFileText(std::string_view bytes);

// Bytes that may not be UTF-8 (a file name), fit to be shown: every byte of
// a broken sequence becomes U+FFFD.
std::string ShownUtf8(std::string_view bytes);

}  // namespace kelvane
