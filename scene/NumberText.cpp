#include "scene/NumberText.h"

// Placeholder until the number texts are written.
std::string PlainNumberText(double, const std::string&) { return "0"; }
double RoundTwoDecimals(double value) { return value; }
std::string TwoDecimalText(double, const std::string&) { return "0.00"; }
double InputNumber(std::string_view) { return 0; }
