#include "tests/Program.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace velistra {
namespace {

using Quiz = Program;

constexpr int answerKey[] = {2, 4, 9, 11, 13, 18, 20, 22, 27, 28};

QRadioButton& optionOf(const QWidget& window, int number) {
    return find<QRadioButton>(window, "Option" + QString::number(number));
}

/// Clicks the far end of the option's row, well past its caption.
void selectOption(const QWidget& window, int number) {
    const QRadioButton& option = optionOf(window, number);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      option.mapTo(&window, QPoint(option.width() - 1, option.height() / 2)));
    EXPECT_TRUE(option.isChecked()) << number;
}

QString askVerdict(QWidget& window) {
    find<QPushButton>(window, "Command1").click();
    return takeMessage(window, "итоги");
}

void press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

TEST_F(Quiz, EachCountOfRightAnswersHasItsVerdict) {
    const QString poor =
        ", вы плохо информированы, советуем более тщательно подготовится к поездке в Грецию.";
    const QString fair =
        " вопросов, прежде чем ехать в Грецию, советуем вам перечитать содержимое нашей программы.";
    const QString good = " вопросов, смело можете ехать в Грецию.";
    const QString verdicts[] = {
        "Всего 1 верный ответ" + poor,    "Всего 2 верных ответа" + poor,  "Всего 3 верных ответа" + poor,
        "Всего 4 верных ответа" + poor,   "Всего 5 верных ответов" + poor, "Вы ответили верно на 6" + fair,
        "Вы ответили верно на 7" + fair,  "Вы ответили верно на 8" + fair, "Вы ответили верно на 9" + good,
        "Вы ответили верно на 10" + good,
    };
    QWidget& window = open("Form43");
    for (int question = 0; question < 10; ++question) {
        selectOption(window, answerKey[question]);
        EXPECT_EQ(askVerdict(window), verdicts[question]);
    }
    close(window);
    EXPECT_EQ(askVerdict(open("Form43")), "Вы не дали ни одного верного ответа" + poor);
}

// Among them Option26: it was Theseus, not Perseus, who met the Minotaur.
TEST_F(Quiz, EveryOtherOptionCostsAPoint) {
    QWidget& window = open("Form43");
    for (const int right : answerKey) {
        selectOption(window, right);
    }
    for (int option = 1; option <= 30; ++option) {
        const int right = answerKey[(option - 1) / 3];
        selectOption(window, option);
        EXPECT_TRUE(askVerdict(window).contains(option == right ? "на 10 " : "на 9 ")) << option;
        selectOption(window, right);
    }
}

TEST_F(Quiz, CanBeTakenWithTheKeyboardAlone) {
    QWidget& window = open("Form43");
    const auto& button = find<QPushButton>(window, "Command1");
    ASSERT_TRUE(button.hasFocus());

    for (int question = 1; question <= 10; ++question) {
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->parent()->objectName(), "Frame" + QString::number(question));
    }
    press(Qt::Key_Tab);
    ASSERT_TRUE(button.hasFocus());
    for (const QRadioButton* option : window.findChildren<QRadioButton*>()) {
        EXPECT_FALSE(option->isChecked());
    }

    for (const int right : answerKey) {
        press(Qt::Key_Tab);
        for (int step = 0; step < (right - 1) % 3; ++step) {
            press(Qt::Key_Down);
        }
        press(Qt::Key_Space);
    }
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    EXPECT_TRUE(takeMessage(window, "итоги").contains("на 10 "));
}

TEST_F(Quiz, ArrowsStepThroughAQuestionAndStopAtItsEnds) {
    const QWidget& window = open("Form43");
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Left, 0}, {Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 2}, {Qt::Key_Down, 2},
        {Qt::Key_Left, 1}, {Qt::Key_Left, 0},  {Qt::Key_Up, 0},    {Qt::Key_Down, 1},  {Qt::Key_Up, 0},
    };
    for (int first = 1; first <= 30; first += 3) {
        press(Qt::Key_Tab);
        press(Qt::Key_Space);
        for (const auto& [key, offset] : steps) {
            press(key);
            const QRadioButton& expected = optionOf(window, first + offset);
            ASSERT_TRUE(expected.hasFocus() && expected.isChecked()) << first + offset;
        }
    }
}

TEST_F(Quiz, TheButtonIsPureGreenAndShowsFocusAndPress) {
    auto& button = find<QPushButton>(open("Form43"), "Command1");
    const QImage focused = button.grab().toImage();
    button.setDown(true);
    EXPECT_NE(button.grab().toImage(), focused);
    button.setDown(false);
    press(Qt::Key_Tab);
    const QImage unfocused = button.grab().toImage();
    EXPECT_NE(unfocused, focused);

    for (const QPoint point : {QPoint(10, 10), QPoint(278, 30)}) {
        EXPECT_EQ(focused.pixelColor(point).name(), "#00ff00");
        EXPECT_EQ(unfocused.pixelColor(point).name(), "#00ff00");
    }
}

TEST_F(Quiz, AScreenReaderFindsTheQuestionFromItsOption) {
    const QAccessibleInterface* option = QAccessible::queryAccessibleInterface(&optionOf(open("Form43"), 18));
    EXPECT_EQ(option->text(QAccessible::Name), "Крит");
    EXPECT_EQ(option->parent()->text(QAccessible::Name), "Вопрос №6");
    EXPECT_EQ(option->parent()->text(QAccessible::Description), "Крупнейший остров Греции.");
}

} // namespace
} // namespace velistra
