#pragma once
#include <string>
#include <vector>

// Lays the pictures out as captioned thumbnails in a grid on one PNG page, in the order given;
// each caption is the file's name without its folder and ".png", its first "-" shown as a space
// ("02-title-options.png" reads "02 title-options"). A picture that cannot be read keeps its
// place as an empty frame captioned so, and is logged. 0 when all were drawn and the page written.
int drawSheet(const std::string& out, const std::vector<std::string>& pictures);
