/*
 * Tests how KeyCode turns a Qt key and its modifiers into an integer code, and how InputBox
 * reports key releases through its KeyReleased signal. Codes 96 to 105 stand for the keypad digits
 * 0 to 9, and IsKeypadDigitCode is the range check the tests compare against. The release tests
 * type into the main window's four boxes and expect exactly one signal per keystroke, sent after
 * the character is already in the box. Auto-repeat releases send no signal, and a disabled box
 * takes neither text nor signals.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "commands/Toolkit.h"
#include "tests/desktop/WindowTestSupport.h"
#include "desktop/mainwindow/InputBox.h"
#include "desktop/mainwindow/KeyCode.h"
#include "desktop/mainwindow/MainWindow.h"

namespace {

// Both ends are included, so keypad 0 gives 96 and keypad 9 gives 105.
bool IsKeypadDigitCode(int code) { return code >= 96 && code <= 105; }

TEST(KeyCode, KeypadDigitsAreNinetySixToOneHundredFive)
{
    // For example, digit 7 gives Qt::Key_7 with KeypadModifier, which must map to 96 + 7 = 103.
    for (int digit = 0; digit <= 9; ++digit)
        EXPECT_EQ(KeyCode(Qt::Key_0 + digit, Qt::KeypadModifier), 96 + digit) << digit;
    // the shift keys do not change a keypad digit's code
    EXPECT_EQ(KeyCode(Qt::Key_7, Qt::KeypadModifier | Qt::ShiftModifier), 103);
}

TEST(KeyCode, NoOtherKeyReadsAsAKeypadDigit)
{
    std::vector<int> keys;
    // The first range covers the low key values, and the second covers 0x200 values from
    // Key_Escape upward, where Qt's special keys lie.
    for (int key = 0; key <= 0x3000; ++key) keys.push_back(key);
    for (int key = Qt::Key_Escape; key <= Qt::Key_Escape + 0x200; ++key) keys.push_back(key);
    for (int key : keys) {
        EXPECT_FALSE(IsKeypadDigitCode(KeyCode(key, Qt::NoModifier))) << key;
        EXPECT_FALSE(IsKeypadDigitCode(KeyCode(key, Qt::ShiftModifier))) << key;
        // Only Key_0 to Key_9 with the keypad modifier may land in 96 to 105.
        const bool keypadDigit = key >= Qt::Key_0 && key <= Qt::Key_9;
        EXPECT_EQ(IsKeypadDigitCode(KeyCode(key, Qt::KeypadModifier)), keypadDigit) << key;
    }
}

struct ReleaseCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool keypadDigit;
    int code;  // where the code itself matters
};

// Keys typed into the real input boxes of the main window, each released once.
TEST(KeyRelease, EachBoxReportsItsKeysAfterTheCharacterIsIn)
{
    MainWindow form;
    ShowActive(form);
    const ReleaseCase cases[] = {
        {"keypad 0", Qt::Key_0, Qt::KeypadModifier, true, 96},
        {"keypad 5", Qt::Key_5, Qt::KeypadModifier, true, 101},
        {"keypad 9", Qt::Key_9, Qt::KeypadModifier, true, 105},
        {"main row 5", Qt::Key_5, Qt::NoModifier, false, 53},
        {"grave accent", Qt::Key_QuoteLeft, Qt::NoModifier, false, -1},
        {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, false, -1},
        {"keypad point", Qt::Key_Period, Qt::KeypadModifier, false, -1},
        {"letter a", Qt::Key_A, Qt::NoModifier, false, -1},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier, false, -1},
        {"delete", Qt::Key_Delete, Qt::NoModifier, false, -1},
    };
    // The boxes are Text1(0) to Text1(3).
    for (int index = 0; index < 4; ++index) {
        auto* box = Control<InputBox>(form, QStringLiteral("Text1(%1)").arg(index));
        for (const ReleaseCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in box " + std::to_string(index));
            box->setFocus();
            box->clear();
            QString textAtRelease;
            std::vector<int> codes;
            const auto connection = QObject::connect(box, &InputBox::KeyReleased, [&](int code) {
                codes.push_back(code);
                textAtRelease = box->text();
            });
            QTest::keyClick(box, c.key, c.modifiers);
            QObject::disconnect(connection);
            ASSERT_EQ(codes.size(), 1U);
            EXPECT_EQ(IsKeypadDigitCode(codes[0]), c.keypadDigit);
            if (c.code >= 0) {
                EXPECT_EQ(codes[0], c.code);
            }
            // The text seen inside the slot must equal the final text, which shows the edit was
            // applied before the signal was sent.
            EXPECT_EQ(textAtRelease, box->text());
        }
    }
    // the character typed is in the box when its release is reported
    auto* v1 = Control<InputBox>(form, "Text1(0)");
    v1->clear();
    QString seen;
    QObject::connect(v1, &InputBox::KeyReleased, [&] { seen = v1->text(); });
    QTest::keyClick(v1, Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(seen, "2");
}

TEST(KeyRelease, AHeldKeyIsReleasedOnce)
{
    InputBox box;
    QSignalSpy releases(&box, &InputBox::KeyReleased);
    for (int i = 0; i < 3; ++i) {
        // Presses after the first are marked as auto-repeat. Three presses type "555".
        QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"), i > 0);
        QApplication::sendEvent(&box, &press);
        if (i < 2) {
            QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"), true);
            QApplication::sendEvent(&box, &repeat);
        }
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"), false);
    QApplication::sendEvent(&box, &release);
    ASSERT_EQ(releases.size(), 1);
    // 101 is the code for keypad 5.
    EXPECT_EQ(releases[0][0].toInt(), 101);
    EXPECT_EQ(box.text(), "555");
}

TEST(KeyRelease, DisabledBoxTakesNoTyping)
{
    MainWindow form;
    ShowActive(form);
    auto* box = Control<InputBox>(form, "Text1(1)");
    QSignalSpy releases(box, &InputBox::KeyReleased);
    // Box::V2 is the box named Text1(1). After it is disabled, the keystroke leaves its text at
    // "-2" and sends no release signal.
    form.Kit().EnableBox(Box::V2, false);
    QTest::keyClick(box, Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(box->text(), "-2");
    EXPECT_EQ(releases.size(), 0);
}

}  // namespace
