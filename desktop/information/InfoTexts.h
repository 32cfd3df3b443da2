#pragma once

#include <string>

// What an information command shows in the information window: its caption, and its text,
// whose lines are separated by a carriage return.
struct InfoPage {
    std::string caption;
    std::string text;
};

// "Info Studying the Collision".
InfoPage StudyInfo();
// "Info Collision Problem".
InfoPage ProblemInfo();
