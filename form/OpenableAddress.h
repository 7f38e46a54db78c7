#pragma once

// The one rule by which every window completes an address before the desktop opens it.

#include <string>
#include <string_view>

// An address as a browser or a mail program takes it: one that names its scheme
// ("https://…", "mailto:…") as it is, a bare host with its path ("www.example.org/korvel",
// "localhost:8080") as a web page over https. Empty stays empty.
std::string OpenableAddress(std::string_view Address);
