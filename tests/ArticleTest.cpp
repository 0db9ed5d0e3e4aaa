#include "articles/Catalogue.h"
#include "platform/Fonts.h"
#include "tests/Program.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

namespace velistra {
namespace {

using Articles = Program;

const QColor paleGreen(192, 255, 192);

QTextEdit& viewOf(const QWidget& window) {
    return find<QTextEdit>(window, "RichTextBox1");
}

QColor backgroundOf(const QWidget& window) {
    return viewOf(window).viewport()->grab().toImage().pixelColor(1, 1);
}

void select(QTextEdit& view, int from, int to) {
    QTextCursor cursor(view.document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
}

/// How the character at `position` is shown, such as "Liberation Serif 10 #000000 bold".
QString lookAt(const QTextEdit& view, int position) {
    QTextCursor cursor(view.document());
    cursor.setPosition(position + 1);
    const QFont font = cursor.charFormat().font().resolve(view.document()->defaultFont());
    return QString("%1 %2 %3")
               .arg(font.family())
               .arg(font.pointSizeF())
               .arg(cursor.charFormat().foreground().color().name()) +
           (font.bold() ? " bold" : "") + (font.italic() ? " italic" : "") +
           (font.underline() ? " underline" : "") + (font.strikeOut() ? " strikeout" : "");
}

QString plainLook() {
    return installedFace(faces::Serif) + " 10 #000000";
}

template <class Picker>
Picker& openPicker(QWidget& window, const char* command) {
    choose(window, command);
    return find<Picker>(window);
}

void finish(QDialog& picker, QDialog::DialogCode result) {
    picker.done(result);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void pickColor(QWidget& window, const char* command, const QColor& color,
               QDialog::DialogCode result = QDialog::Accepted) {
    auto& picker = openPicker<QColorDialog>(window, command);
    picker.setCurrentColor(color);
    finish(picker, result);
}

/// Clicks an entry of whichever of the font picker's lists has it.
void pickEntry(const QFontDialog& picker, const QString& entry) {
    for (QListView* list : picker.findChildren<QListView*>()) {
        const QModelIndexList found =
            list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, entry, 1, Qt::MatchExactly);
        if (!found.isEmpty()) {
            list->setCurrentIndex(found.first());
            return;
        }
    }
    FAIL() << entry.toStdString() << " is not offered";
}

void pickFont(QWidget& window, const QStringList& entries, QDialog::DialogCode result = QDialog::Accepted) {
    auto& picker = openPicker<QFontDialog>(window, "font");
    for (const QString& entry : entries) {
        pickEntry(picker, entry);
    }
    finish(picker, result);
}

TEST_F(Articles, EachOpensAtItsStartAndPagesDownToItsLastLine) {
    for (const ArticleEntry& entry : articleCatalogue()) {
        SCOPED_TRACE(entry.form);
        QWidget& window = open(entry.form);
        QTextEdit& view = viewOf(window);
        EXPECT_TRUE(view.hasFocus());
        EXPECT_EQ(view.geometry(), view.parentWidget()->rect());
        EXPECT_EQ(view.verticalScrollBar()->value(), 0);
        EXPECT_EQ(lookAt(view, 0), plainLook());

        QTextCursor end(view.document());
        end.movePosition(QTextCursor::End);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QTest::keyClick(&view, Qt::Key_PageDown);
            return view.viewport()->rect().contains(view.cursorRect(end));
        }));
        close(window);
    }
}

TEST_F(Articles, TextCanBeSelectedAndCopiedButNotChanged) {
    QTextEdit& view = viewOf(open("Form41"));
    const QString text = view.toPlainText();
    QTest::keyClick(&view, Qt::Key_End, Qt::ShiftModifier);
    QTest::keySequence(&view, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "Греческая кухня");

    QTest::keyClicks(&view, "x");
    for (const auto keys : {QKeySequence::Cut, QKeySequence::Delete, QKeySequence::Paste}) {
        QTest::keySequence(&view, keys);
    }
    EXPECT_EQ(view.toPlainText(), text);
}

TEST_F(Articles, TheWheelOnlyScrollsWithOrWithoutCtrl) {
    QTextEdit& view = viewOf(open("Form25"));
    const auto scrolledByANotch = [&](Qt::KeyboardModifiers keys) {
        const int before = view.verticalScrollBar()->value();
        QWheelEvent notch({}, {}, {}, {0, -120}, Qt::NoButton, keys, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &notch);
        return view.verticalScrollBar()->value() - before;
    };
    const int step = scrolledByANotch(Qt::NoModifier);
    EXPECT_GT(step, 0);
    EXPECT_EQ(scrolledByANotch(Qt::ControlModifier), step);
    EXPECT_EQ(lookAt(view, 0), plainLook());
}

TEST_F(Articles, FaceAndStylesGoToAllTheTextButSizeAndColourToTheSelection) {
    QWidget& window = open("Form5");
    QTextEdit& view = viewOf(window);
    select(view, 0, 10);
    pickColor(window, "color", Qt::red);
    select(view, 5, 20);
    pickFont(window, {"Liberation Mono", "Bold", "14"});
    EXPECT_EQ(lookAt(view, 4), "Liberation Mono 10 #ff0000 bold");
    EXPECT_EQ(lookAt(view, 5), "Liberation Mono 14 #ff0000 bold");
    EXPECT_EQ(lookAt(view, 19), "Liberation Mono 14 #000000 bold");
    EXPECT_EQ(lookAt(view, 20), "Liberation Mono 10 #000000 bold");

    select(view, 8, 8);
    pickFont(window, {"Liberation Sans", "Italic", "20"});
    pickColor(window, "color", Qt::blue);
    EXPECT_EQ(lookAt(view, 8), "Liberation Sans 14 #ff0000 italic");
    EXPECT_EQ(lookAt(view, 500), "Liberation Sans 10 #000000 italic");
    EXPECT_EQ(backgroundOf(window), paleGreen);

    auto& picker = openPicker<QFontDialog>(window, "font");
    QFont font = picker.currentFont();
    font.setUnderline(true);
    font.setStrikeOut(true);
    picker.setCurrentFont(font);
    finish(picker, QDialog::Accepted);
    EXPECT_EQ(lookAt(view, 8), "Liberation Sans 14 #ff0000 italic underline");
}

TEST_F(Articles, AChangeOfFaceKeepsTheReadersPlace) {
    QWidget& window = open("Form25");
    QTextEdit& view = viewOf(window);
    select(view, 11000, 11000);
    const int topLine = view.cursorForPosition({0, 0}).position();
    ASSERT_GT(topLine, 5000);
    for (const char* face : {"Liberation Mono", "Liberation Serif"}) {
        pickFont(window, {face});
        EXPECT_NEAR(view.cursorForPosition({0, 0}).position(), topLine, 200) << face;
    }
}

TEST_F(Articles, ACancelledOrUntouchedPickerChangesNothing) {
    for (const char* form : {"Form2", "Form5", "Form13"}) {
        SCOPED_TRACE(form);
        QWidget& window = open(form);
        viewOf(window).selectAll();
        pickColor(window, "fon", Qt::red, QDialog::Rejected);
        pickColor(window, "color", Qt::red, QDialog::Rejected);
        pickFont(window, {"Liberation Mono", "Bold", "14"}, QDialog::Rejected);
        pickFont(window, {});
        EXPECT_EQ(lookAt(viewOf(window), 0), plainLook());
        EXPECT_EQ(backgroundOf(window), paleGreen);
    }
}

TEST_F(Articles, AnUntouchedFontPickerKeepsEveryInstalledFaceAndStyle) {
    QWidget& window = open("Form6");
    viewOf(window).selectAll();
    for (const QString& face : QFontDatabase::families()) {
        for (const QString& style : QFontDatabase::styles(face)) {
            pickFont(window, {face, style});
            const QString chosen = lookAt(viewOf(window), 0);
            pickFont(window, {});
            EXPECT_EQ(lookAt(viewOf(window), 0), chosen) << style.toStdString();
        }
    }
}

TEST_F(Articles, ChoosingAFaceWhoseStylesHaveOtherNamesKeepsTheStyle) {
    QWidget& window = open("Form5");
    pickFont(window, {"DejaVu Sans"});
    EXPECT_EQ(lookAt(viewOf(window), 0), "DejaVu Sans 10 #000000");
    pickFont(window, {"Bold", "Liberation Sans"});
    EXPECT_EQ(lookAt(viewOf(window), 0), "Liberation Sans 10 #000000 bold");
    pickFont(window, {"Italic", "DejaVu Sans"});
    EXPECT_EQ(lookAt(viewOf(window), 0), "DejaVu Sans 10 #000000 italic");
}

TEST_F(Articles, PickersRememberTheirValuesUntilTheWindowCloses) {
    const auto heldColor = [](QWidget& window) {
        auto& picker = openPicker<QColorDialog>(window, "color");
        const QColor color = picker.currentColor();
        finish(picker, QDialog::Rejected);
        return color;
    };
    QWidget& window = open("Form46");
    const QColor start = heldColor(window);
    const QColor orange(255, 128, 1);
    pickColor(window, "fon", orange);
    pickFont(window, {"Liberation Mono"});
    EXPECT_EQ(heldColor(window), orange);
    EXPECT_EQ(backgroundOf(open("Form46")), orange);
    EXPECT_EQ(heldColor(open("Form3")), start);

    close(window);
    QWidget& fresh = open("Form46");
    EXPECT_EQ(heldColor(fresh), start);
    EXPECT_EQ(backgroundOf(fresh), paleGreen);
    pickFont(fresh, {});
    EXPECT_EQ(lookAt(viewOf(fresh), 0), plainLook());
}

TEST_F(Articles, TheColourPickerIsRussianAndHasNoCustomColoursToSave) {
    QStringList buttons;
    for (const QPushButton* button :
         openPicker<QColorDialog>(open("Form3"), "fon").findChildren<QPushButton*>()) {
        if (button->isVisible()) {
            buttons << button->text();
        }
    }
    EXPECT_TRUE(buttons.contains("Отмена"));
    EXPECT_FALSE(buttons.contains(QColorDialog::tr("&Add to Custom Colors")));
}

} // namespace
} // namespace velistra
