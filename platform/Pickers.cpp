#include "platform/Pickers.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include <algorithm>
#include <tuple>
#include <utility>

namespace velistra {
namespace {

// Qt's pickers give no access to their parts, so these are found by their captions.

void hideButton(const QDialog& picker, const QString& caption) {
    for (QAbstractButton* button : picker.findChildren<QAbstractButton*>()) {
        if (button->text() == caption) {
            button->hide();
        }
    }
}

QLabel* findLabel(const QDialog& picker, const QString& caption) {
    for (QLabel* label : picker.findChildren<QLabel*>()) {
        if (label->text() == caption && label->buddy() != nullptr) {
            return label;
        }
    }
    return nullptr;
}

QListView* findList(const QDialog& picker, const QString& caption) {
    const QLabel* label = findLabel(picker, caption);
    return label != nullptr ? qobject_cast<QListView*>(label->buddy()) : nullptr;
}

/// Selects the style of the picker's face that is nearest to the weight and slant of `wanted`.
void selectStyle(const QFontDialog& picker, const QFont& wanted) {
    QListView* list = findList(picker, QFontDialog::tr("Font st&yle"));
    const QString face = picker.currentFont().family();
    const QStringList styles = QFontDatabase::styles(face);
    const auto nearest = std::min_element(styles.begin(), styles.end(), [&](auto& left, auto& right) {
        const auto distance = [&](const QString& style) {
            // Not QFontDatabase::italic(), which is false for an oblique style.
            const QFont font = QFontDatabase::font(face, style, wanted.pointSize());
            return std::tuple(font.italic() != wanted.italic(), font.bold() != wanted.bold(),
                              std::abs(font.weight() - wanted.weight()), style.size());
        };
        return distance(left) < distance(right);
    });
    if (list != nullptr && nearest != styles.end()) {
        list->setCurrentIndex(list->model()->index(static_cast<int>(nearest - styles.begin()), 0));
    }
}

/// Qt looks for a style by name, and names differ between faces and from its own translated ones.
/// It then takes the first on the list, so that an untouched OK could make the text bold italic.
void keepStyle(QFontDialog& picker, const QFont& start) {
    selectStyle(picker, start);
    QObject::connect(&picker, &QFontDialog::currentFontChanged, &picker,
                     [&picker, last = picker.currentFont()](const QFont& font) mutable {
                         const QFont previous = std::exchange(last, font);
                         if (font.family() != previous.family()) {
                             selectStyle(picker, previous);
                         }
                     });
}

} // namespace

QColorDialog* createColorPicker(const QColor& start, QWidget& owner) {
    auto* picker = new QColorDialog(start, &owner);
    // Qt shares custom colours among all windows and saves them to a file.
    hideButton(*picker, QColorDialog::tr("&Add to Custom Colors"));
    if (QLabel* label = findLabel(*picker, QColorDialog::tr("&Custom colors"))) {
        label->hide();
        label->buddy()->hide();
    }
    return picker;
}

QFontDialog* createFontPicker(const QFont& start, QWidget& owner) {
    auto* picker = new QFontDialog(start, &owner);
    keepStyle(*picker, start);
    hideButton(*picker, QFontDialog::tr("Stri&keout")); // nothing would apply it
    return picker;
}

void clearFaceChoice(const QFontDialog& picker) {
    QListView* faces = findList(picker, QFontDialog::tr("&Font"));
    if (faces == nullptr) {
        return;
    }
    faces->clearSelection();
    for (QLineEdit* field : picker.findChildren<QLineEdit*>()) {
        if (field->focusProxy() == faces) {
            field->clear();
        }
    }
}

} // namespace velistra
