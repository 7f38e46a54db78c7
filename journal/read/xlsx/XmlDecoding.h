#pragma once

// The character references of XML text (&amp; &#1078; &#x41; …) replaced by their
// characters, UTF-8; a reference that is none refused with its cause.

#include <string>
#include <string_view>

// Appends Text with its entity references replaced by their characters. Throws TXmlError
// for a reference that is not one.
void AppendXmlDecoded(std::string_view Text, std::string& Out);
// The same, false instead of the throw (Out then holds part of the text).
bool TryAppendXmlDecoded(std::string_view Text, std::string& Out);
