#pragma once

#include <QString>
#include <string>

// A label's text for the screen: UTF-8 to QString, and a carriage return (alone or before
// a line feed) starts a new line.
QString LabelText(const std::string& text);
