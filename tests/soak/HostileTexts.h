#pragma once

#include <QString>
#include <cstdint>
#include <random>

// Texts for the input boxes that a user could type or paste: numbers at and beyond the
// single-precision range, things that look like numbers in other notations, other scripts,
// control characters, and texts of a megabyte.
QString HostileText(std::mt19937_64& random);
