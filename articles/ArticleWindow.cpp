#include "articles/ArticleWindow.h"

#include "platform/Form.h"

namespace velistra {
namespace {

constexpr const char* viewName = "RichTextBox1";
constexpr const char* pickerName = "CommonDialog1";

void chooseBackground(Form& form) {
    CommonDialog& picker = form.commonDialog(pickerName);
    picker.ShowColor([&] { form.richTextBox(viewName).setBackColor(picker.Color()); });
}

void chooseFont(Form& form) {
    CommonDialog& picker = form.commonDialog(pickerName);
    picker.ShowFont([&] {
        RichTextBox view = form.richTextBox(viewName);
        view.setFont({
            .Name = picker.FontName(),
            .Bold = picker.FontBold(),
            .Italic = picker.FontItalic(),
            .Underline = picker.FontUnderline(),
        });
        view.setSelFontSize(picker.FontSize());
    });
}

void chooseTextColor(Form& form) {
    CommonDialog& picker = form.commonDialog(pickerName);
    picker.ShowColor([&] { form.richTextBox(viewName).setSelColor(picker.Color()); });
}

} // namespace

FormProperties articleWindow(const ArticleEntry& entry) {
    const ControlProperties picker{
        .Name = pickerName,
        .Kind = CommonDialogProperties{.FontName = entry.pickerFace, .FontSize = 10},
    };
    const ControlProperties view{
        .Name = viewName,
        .Bounds = {0, 0, entry.viewSize.Width, entry.viewSize.Height},
        .TabIndex = 0,
        .Kind =
            RichTextBoxProperties{
                .BackColor = colors::PaleGreen,
                .TextRTF = rtf(entry.form),
                .Font = {.Name = faces::Serif, .Size = 9.75},
            },
    };
    const MenuProperties formatting{
        .Name = entry.topMenu,
        .Caption = "Форматирование",
        .Items =
            {
                {.Name = "fon", .Caption = entry.commands.fon, .Click = chooseBackground},
                {.Name = "font", .Caption = entry.commands.font, .Click = chooseFont},
                {.Name = "color", .Caption = entry.commands.color, .Click = chooseTextColor},
            },
    };
    return {
        .Name = entry.form,
        .Caption = entry.caption,
        .ClientSize = entry.clientSize,
        .BorderStyle = entry.style.BorderStyle,
        .ShowInTaskbar = entry.style.ShowInTaskbar,
        .Menu = {formatting},
        .Controls = {picker, view},
    };
}

} // namespace velistra
