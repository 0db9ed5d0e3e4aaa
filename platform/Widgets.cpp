#include "platform/Widgets.h"

#include "platform/Content.h"
#include "platform/Conversions.h"
#include "platform/Failure.h"
#include "platform/Fonts.h"
#include "platform/PictureWidget.h"
#include "platform/RichTextBox.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QWheelEvent>
#include <qdrawutil.h>

namespace velistra {
namespace {

void setColors(QWidget& widget, OLE_COLOR text, OLE_COLOR background) {
    QPalette palette = widget.palette();
    palette.setColor(widget.foregroundRole(), toQColor(text));
    palette.setColor(widget.backgroundRole(), toQColor(background));
    widget.setPalette(palette);
}

Qt::Alignment toQtAlignment(Align alignment) {
    switch (alignment) {
    case Align::Left:
        return Qt::AlignLeft;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Center:
        return Qt::AlignHCenter;
    }
    return {};
}

/// Has its title in a gap of the top border. Qt's style puts the title above the box, on the rows
/// that the designs give to the frame's first control.
class FrameWidget : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        QFont titleFont = font();
        titleFont.setPixelSize(11); // any larger and it runs into a label that starts beside it
        painter.setFont(titleFont);
        const QRect gap =
            painter.fontMetrics().boundingRect(rect(), Qt::AlignTop, title()).adjusted(2, 0, 6, 0);

        painter.setPen(palette().window().color().darker(160));
        painter.drawRect(QRectF(rect()).adjusted(0.5, gap.center().y() + 0.5, -0.5, -0.5));
        painter.fillRect(gap, palette().window());
        painter.setPen(palette().windowText().color());
        painter.drawText(gap, Qt::AlignCenter, title());
    }
};

class OptionWidget : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    // Qt's own button takes a click only on its circle and caption.
    [[nodiscard]] bool hitButton(const QPoint& point) const override { return rect().contains(point); }

    // Qt looks for a button whose centre lies to that side, which in a column depends on the widths.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
            QKeyEvent vertical(event->type(), event->key() == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down,
                               event->modifiers());
            QRadioButton::keyPressEvent(&vertical);
        } else {
            QRadioButton::keyPressEvent(event);
        }
    }
};

/// Has a face of exactly its own colour. Qt's style would pale and shade it, and tint it for the focus.
class GraphicalButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const QColor color = palette().button().color();
        const QBrush face = isDown() ? color.darker(120) : color;
        qDrawPlainRect(&painter, rect(), color.darker(250));
        qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), QPalette(color), isDown(), 2, &face);

        const int shift = isDown() ? 1 : 0;
        painter.setPen(QPen(palette().buttonText(), 1, Qt::DotLine));
        painter.drawText(rect().translated(shift, shift), Qt::AlignCenter, text());
        if (hasFocus()) {
            painter.drawRect(QRectF(rect()).adjusted(5.5, 5.5, -5.5, -5.5));
        }
    }
};

class RichTextWidget : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

protected:
    // With Ctrl held, Qt would zoom a read-only text.
    void wheelEvent(QWheelEvent* event) override {
        event->setModifiers(event->modifiers() & ~Qt::ControlModifier);
        QTextEdit::wheelEvent(event);
    }
};

/// Makes the widget of each kind of control.
struct WidgetFactory {
    QRect bounds;
    Form& form;
    QWidget& container;

    template <class Widget, class... Arguments>
    [[nodiscard]] Widget* place(Arguments&&... arguments) const {
        auto* widget = new Widget(std::forward<Arguments>(arguments)..., &container);
        widget->setGeometry(bounds);
        return widget;
    }

    QWidget* operator()(const LabelProperties& label) const {
        auto* widget = place<QLabel>(QString::fromStdString(label.Caption));
        widget->setTextFormat(Qt::PlainText);
        widget->setWordWrap(true);
        widget->setAlignment(toQtAlignment(label.Alignment) | Qt::AlignTop);
        widget->setFont(toQFont(label.Font));
        widget->setAutoFillBackground(label.BackStyle == Background::Opaque);
        setColors(*widget, label.ForeColor, label.BackColor);
        // A label never has the focus; this has a screen reader speak it on entering its frame.
        if (qobject_cast<QGroupBox*>(&container) != nullptr) {
            container.setAccessibleDescription(widget->text());
        }
        return widget;
    }

    QWidget* operator()(const FrameProperties& frame) const {
        auto* widget = place<FrameWidget>(QString::fromStdString(frame.Caption));
        widget->setAutoFillBackground(true);
        setColors(*widget, colors::WindowText, frame.BackColor);
        return widget;
    }

    QWidget* operator()(const OptionButtonProperties& option) const {
        auto* widget = place<OptionWidget>(QString::fromStdString(option.Caption));
        widget->setAutoFillBackground(true);
        setColors(*widget, option.ForeColor, option.BackColor);
        return widget;
    }

    QWidget* operator()(const CommandButtonProperties& button) const {
        const QString caption = QString::fromStdString(button.Caption);
        const bool graphical = button.Style == ButtonStyle::Graphical;
        QPushButton* widget = graphical ? place<GraphicalButtonWidget>(caption) : place<QPushButton>(caption);
        widget->setFont(toQFont(button.Font));
        widget->setAutoDefault(true); // Enter presses it while it has the focus
        if (graphical) {
            setColors(*widget, colors::WindowText, button.BackColor);
        }
        QObject::connect(widget, &QPushButton::clicked, widget, bindHandler(button.Click, form));
        return widget;
    }

    QWidget* operator()(const ImageProperties& image) const {
        const bool dragged = image.DragMode == Drag::Automatic && image.DragIcon;
        return place<PictureWidget>(PictureWidget::Settings{
            .picture = decodePicture(image.Picture),
            .stretch = image.Stretch,
            .dragIcon = dragged ? decodePicture(*image.DragIcon) : QPixmap(),
            .clicked = bindHandler(image.Click, form),
            .hovered = bindHandler(image.MouseMove, form),
        });
    }

    QWidget* operator()(const RichTextBoxProperties& box) const {
        const RichText text = readDocument(box.TextRTF);
        StdFont font = box.Font;
        font.Name = text.face.toStdString();
        font.Size = text.size;

        auto* widget = place<RichTextWidget>();
        // A view that overhangs its container would lose part of its scroll bar and last line.
        widget->setGeometry(bounds & container.rect());
        widget->setFrameShape(QFrame::NoFrame);
        widget->setReadOnly(true);
        widget->setUndoRedoEnabled(false);
        widget->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        widget->setAccessibleName("Текст статьи");
        widget->setFont(toQFont(font));
        widget->document()->setDocumentMargin(8);
        widget->setPlainText(text.paragraphs.join('\n'));
        RichTextBox(*widget).setBackColor(box.BackColor);
        return widget;
    }

    QWidget* operator()(const CommonDialogProperties& /*invisible*/) const { return nullptr; }
};

} // namespace

QWidget* createClientArea(const FormProperties& description, QWidget& window) {
    const QPixmap picture = description.Picture ? decodePicture(*description.Picture) : QPixmap();
    auto* area = new PictureWidget({.picture = picture}, &window);
    area->setObjectName("ClientArea");
    area->setFixedSize(toPixels(description.ClientSize));
    area->setAutoFillBackground(true);
    setColors(*area, colors::WindowText, description.BackColor);
    return area;
}

QWidget* createWidget(const ControlProperties& control, Form& form, QWidget& container) {
    return std::visit(WidgetFactory{toPixels(control.Bounds), form, container}, control.Kind);
}

std::function<void()> bindHandler(const Handler& handler, Form& form) {
    return [&handler, &form] {
        if (handler) {
            runReportingFailure([&] { handler(form); });
        }
    };
}

} // namespace velistra
