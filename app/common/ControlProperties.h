#pragma once

#include "app/common/Colors.h"
#include "app/common/Resources.h"
#include "app/common/StdFont.h"
#include "app/common/Twips.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velistra {

class Form;
struct ControlProperties;

/// Receives the form whose menu item or control raised the event. Empty where nothing is bound.
using Handler = std::function<void(Form&)>;

enum class Background { Transparent, Opaque };
enum class Align { Left, Right, Center };
/// Only a graphical button shows its BackColor.
enum class ButtonStyle { Standard, Graphical };
/// Automatic: the DragIcon follows the pointer while the left button is held.
enum class Drag { Manual, Automatic };

struct LabelProperties {
    std::string Caption;
    OLE_COLOR ForeColor = colors::WindowText;
    OLE_COLOR BackColor = colors::WindowFace;
    Background BackStyle = Background::Opaque;
    Align Alignment = Align::Left;
    StdFont Font;
};

struct FrameProperties {
    std::string Caption;
    OLE_COLOR BackColor = colors::WindowFace;
    /// Placed from the frame's corner. Its option buttons exclude one another.
    std::vector<ControlProperties> Controls;
};

struct OptionButtonProperties {
    std::string Caption;
    OLE_COLOR ForeColor = colors::WindowText;
    OLE_COLOR BackColor = colors::WindowFace;
};

struct CommandButtonProperties {
    std::string Caption;
    OLE_COLOR BackColor = colors::WindowFace;
    ButtonStyle Style = ButtonStyle::Standard;
    StdFont Font;
    Handler Click;
};

struct ImageProperties {
    PictureResource Picture;
    bool Stretch = false;
    Drag DragMode = Drag::Manual;
    std::optional<PictureResource> DragIcon;
    Handler Click;
    /// Raised when the pointer moves over the image with no button held.
    Handler MouseMove;
};

struct RichTextBoxProperties {
    OLE_COLOR BackColor = colors::White;
    ArticleDocument TextRTF;
    /// The document's own face and size take precedence over this font's.
    /// Keep it last: if a later initialiser throws, GCC 12 destroys the font's name twice, and it
    /// warns of that when optimising.
    StdFont Font;
};

/// What the font picker starts with. The control is invisible and has no bounds.
struct CommonDialogProperties {
    std::string FontName;
    Points FontSize = 0;
};

struct ControlProperties {
    std::string Name;
    TwipRect Bounds;
    /// The place in the keyboard order of the whole window.
    std::optional<int> TabIndex;
    std::variant<LabelProperties, FrameProperties, OptionButtonProperties, CommandButtonProperties,
                 ImageProperties, RichTextBoxProperties, CommonDialogProperties>
        Kind;
};

} // namespace velistra
