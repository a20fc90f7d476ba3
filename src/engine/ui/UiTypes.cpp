/*
 * Describes the interface and text types to the schema and enters them in the type registry. Each
 * Describe function pairs names with member pointers and, for some types, with operations; derived
 * types first link to their base's description. The EnumNames specializations supply the name and
 * number pairs for the enums. RegisterUiTypes then ties each type to the name it is registered
 * under. A new component therefore needs a Describe function and a registration line, and a new
 * enum value needs a row in its table.
 */
#include "engine/ui/UiTypes.h"

#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Modal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace Engine {

using EnumTable = std::vector<std::pair<std::string_view, int>>;

// The names run row by row from the top, so a number is row * 3 + column: "Right" is 1 * 3 + 2 = 5
// and "BottomLeft" is 2 * 3 + 0 = 6. The numbers are written out rather than taken from the
// enumerators, so reordering TextAlign without editing this table would attach names to the wrong
// values. Explicit specializations have to be declared before a use that would instantiate the
// primary template, so keep these above the Describe functions.
template <>
struct EnumNames<TextAlign> {
    // The table is built on the first call and shared afterwards, so the returned reference stays
    // valid until static objects are destroyed. Its string views point at literals, which live as
    // long as the program.
    static const EnumTable& Names() {
        static const EnumTable names{{"TopLeft", 0},    {"Top", 1},    {"TopRight", 2},
                                     {"Left", 3},       {"Center", 4}, {"Right", 5},
                                     {"BottomLeft", 6}, {"Bottom", 7}, {"BottomRight", 8}};
        return names;
    }
};
// "WorldSpace3D" has number 3 and does not sit next to "WorldSpace" at 1, so a range test on the
// numbers would not separate world modes from screen modes.
template <>
struct EnumNames<RenderMode> {
    static const EnumTable& Names() {
        static const EnumTable names{
            {"ScreenSpace", 0}, {"WorldSpace", 1}, {"CameraTarget", 2}, {"WorldSpace3D", 3}};
        return names;
    }
};
template <>
struct EnumNames<ScaleMode> {
    static const EnumTable& Names() {
        static const EnumTable names{{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}};
        return names;
    }
};
// An enum nested in a class can be named only once that class is complete, so the Image header has
// to come before this specialization. The same holds for the nested enums of Slider, TextField,
// LayoutGroup and ContentSizeFitter below.
template <>
struct EnumNames<Image::Kind> {
    static const EnumTable& Names() {
        static const EnumTable names{{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}};
        return names;
    }
};
template <>
struct EnumNames<NavigationMode> {
    static const EnumTable& Names() {
        static const EnumTable names{{"Automatic", 0}, {"Explicit", 1}, {"None", 2}};
        return names;
    }
};
// The horizontal directions take 0 and 1, the vertical ones 2 and 3. Within each pair the even
// number runs rightwards or upwards and the odd one is its reverse.
template <>
struct EnumNames<Slider::Direction> {
    static const EnumTable& Names() {
        static const EnumTable names{
            {"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}};
        return names;
    }
};
// Nothing at compile time ties this table to the enum: a content type added there without a row
// here still compiles, but has no name.
template <>
struct EnumNames<TextField::ContentType> {
    static const EnumTable& Names() {
        static const EnumTable names{{"Standard", 0},      {"Password", 1}, {"IntegerNumber", 2},
                                     {"DecimalNumber", 3}, {"Email", 4},    {"Pin", 5}};
        return names;
    }
};
template <>
struct EnumNames<LayoutGroup::Kind> {
    static const EnumTable& Names() {
        static const EnumTable names{{"Vertical", 0}, {"Horizontal", 1}, {"Grid", 2}};
        return names;
    }
};
// Kept apart from the Kind table above: both start at 0, so a bare number means nothing without
// its enum type. For example, 1 is "Horizontal" there and "FixedColumnCount" here.
template <>
struct EnumNames<LayoutGroup::Constraint> {
    static const EnumTable& Names() {
        static const EnumTable names{{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}};
        return names;
    }
};
template <>
struct EnumNames<ContentSizeFitter::Fit> {
    static const EnumTable& Names() {
        static const EnumTable names{{"Unconstrained", 0}, {"PreferredSize", 1}};
        return names;
    }
};

// As a member of Font, this function may form pointers to its members whatever their access. A
// free function could do so just for public ones.
void Font::Describe(Schema<Font>& type) {
    type.Field("_regular", &Font::_regular).Field("_bold", &Font::_bold);
}

// The chain works because each Field call hands back something that takes the next call. The
// screen rectangle that UiQuery reads through ScreenRect() is not among the described fields.
void RectTransform::Describe(Schema<RectTransform>& type) {
    type.Field("_anchorMin", &RectTransform::_anchorMin)
        .Field("_anchorMax", &RectTransform::_anchorMax)
        .Field("_pivot", &RectTransform::_pivot)
        .Field("_anchoredPosition", &RectTransform::_anchoredPosition)
        .Field("_sizeDelta", &RectTransform::_sizeDelta);
}

// Describes fields alone, with no operations, so a canvas offers nothing to call by name through
// its schema.
void Canvas::Describe(Schema<Canvas>& type) {
    type.Field("_renderMode", &Canvas::_renderMode)
        .Field("_worldLayer", &Canvas::_worldLayer)
        .Field("_targetCamera", &Canvas::_targetCamera)
        .Field("_scaleMode", &Canvas::_scaleMode)
        .Field("_referenceResolution", &Canvas::_referenceResolution)
        .Field("_match", &Canvas::_match)
        .Field("_scaleFactor", &Canvas::_scaleFactor)
        .Field("_sortOrder", &Canvas::_sortOrder)
        .Field("_firstSelected", &Canvas::_firstSelected)
        .Field("_showHighlight", &Canvas::_showHighlight)
        .Field("_highlightColor", &Canvas::_highlightColor)
        .Field("_highlightWidth", &Canvas::_highlightWidth)
        .Field("_onCancel", &Canvas::_onCancel);
}

// Alpha and interactability have both a field and an operation, while _blocksRaycasts has just the
// field. An enabled group whose alpha is 0 or less also hides its subtree from UiQuery.
void CanvasGroup::Describe(Schema<CanvasGroup>& type) {
    type.Field("_alpha", &CanvasGroup::_alpha)
        .Field("_interactable", &CanvasGroup::_interactable)
        .Field("_blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha)
        .Operation("SetInteractable", &CanvasGroup::SetInteractable);
}

// Shared by Image and Label, which link here through Base<Graphic>. Graphic itself has no line in
// RegisterUiTypes, so a field renamed here changes the description of both derived types.
void Graphic::Describe(Schema<Graphic>& type) {
    type.Field("_color", &Graphic::_color)
        .Field("_raycastTarget", &Graphic::_raycastTarget)
        .Operation("SetColor", &Graphic::SetColor)
        .Operation("SetAlpha", &Graphic::SetAlpha);
}

// The base link brings in _color and _raycastTarget, so they are not repeated here; listing them
// again would describe the same member twice.
void Image::Describe(Schema<Image>& type) {
    type.Base<Graphic>()
        .Field("_sprite", &Image::_sprite)
        .Field("_kind", &Image::_kind)
        .Field("_border", &Image::_border)
        .Field("_pixelsPerUnit", &Image::_pixelsPerUnit)
        .Field("_preserveAspect", &Image::_preserveAspect)
        .Field("_fillAmount", &Image::_fillAmount)
        .Operation("SetFillAmount", &Image::SetFillAmount);
}

// SetText is the one operation added here; SetColor and SetAlpha come through the Graphic link.
void Label::Describe(Schema<Label>& type) {
    type.Base<Graphic>()
        .Field("_text", &Label::_text)
        .Field("_font", &Label::_font)
        .Field("_fontSize", &Label::_fontSize)
        .Field("_alignment", &Label::_alignment)
        .Field("_wrap", &Label::_wrap)
        .Field("_literal", &Label::_literal)
        .Field("_autoSize", &Label::_autoSize)
        .Field("_minSize", &Label::_minSize)
        .Field("_maxSize", &Label::_maxSize)
        .Field("_lineSpacing", &Label::_lineSpacing)
        .Field("_outlineColor", &Label::_outlineColor)
        .Field("_outlineWidth", &Label::_outlineWidth)
        .Operation("SetText", &Label::SetText);
}

// The names carry no leading underscore, unlike those of the components, because they follow the
// member names exactly. Content that sets a tint has to use this form.
void ColorTints::Describe(Schema<ColorTints>& type) {
    type.Field("normal", &ColorTints::normal)
        .Field("highlighted", &ColorTints::highlighted)
        .Field("pressed", &ColorTints::pressed)
        .Field("selected", &ColorTints::selected)
        .Field("disabled", &ColorTints::disabled);
}

// Base description of Button, Toggle, Slider, TextField and Dropdown, so a change here reaches
// those five as well. It is also registered as a component in its own right, unlike Graphic. The
// four _selectOn fields give one neighbour for each direction.
void Selectable::Describe(Schema<Selectable>& type) {
    type.Field("_interactable", &Selectable::_interactable)
        .Field("_colors", &Selectable::_colors)
        .Field("_targetGraphic", &Selectable::_targetGraphic)
        .Field("_navigation", &Selectable::_navigation)
        .Field("_selectOnUp", &Selectable::_selectOnUp)
        .Field("_selectOnDown", &Selectable::_selectOnDown)
        .Field("_selectOnLeft", &Selectable::_selectOnLeft)
        .Field("_selectOnRight", &Selectable::_selectOnRight)
        .Field("_onSelected", &Selectable::_onSelected)
        .Field("_onSubmitted", &Selectable::_onSubmitted)
        .Operation("Select", &Selectable::Select)
        .Operation("SetInteractable", &Selectable::SetInteractable);
}

void Button::Describe(Schema<Button>& type) { type.Base<Selectable>().Field("_onClick", &Button::_onClick); }

// Offers two setters for the same state, SetIsOn and SetIsOnWithoutNotify. Slider, TextField and
// Dropdown repeat this pairing, so a change to one setter's signature usually calls for the same
// change in its partner.
void Toggle::Describe(Schema<Toggle>& type) {
    type.Base<Selectable>()
        .Field("_isOn", &Toggle::_isOn)
        .Field("_checkmark", &Toggle::_checkmark)
        .Field("_onValueChanged", &Toggle::_onValueChanged)
        .Operation("SetIsOn", &Toggle::SetIsOn)
        .Operation("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

void Slider::Describe(Schema<Slider>& type) {
    type.Base<Selectable>()
        .Field("_minValue", &Slider::_minValue)
        .Field("_maxValue", &Slider::_maxValue)
        .Field("_wholeNumbers", &Slider::_wholeNumbers)
        .Field("_value", &Slider::_value)
        .Field("_direction", &Slider::_direction)
        .Field("_fillRect", &Slider::_fillRect)
        .Field("_handleRect", &Slider::_handleRect)
        .Field("_onValueChanged", &Slider::_onValueChanged)
        .Operation("SetValue", &Slider::SetValue)
        .Operation("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

// Three separate events are described here, besides _onSelected and _onSubmitted that come from
// Selectable. _onTextSubmitted therefore has its own name and does not replace the inherited
// _onSubmitted.
void TextField::Describe(Schema<TextField>& type) {
    type.Base<Selectable>()
        .Field("_text", &TextField::_text)
        .Field("_textLabel", &TextField::_textLabel)
        .Field("_placeholder", &TextField::_placeholder)
        .Field("_contentType", &TextField::_contentType)
        .Field("_characterLimit", &TextField::_characterLimit)
        .Field("_caretColor", &TextField::_caretColor)
        .Field("_caretWidth", &TextField::_caretWidth)
        .Field("_onValueChanged", &TextField::_onValueChanged)
        .Field("_onEndEdit", &TextField::_onEndEdit)
        .Field("_onTextSubmitted", &TextField::_onTextSubmitted)
        .Operation("SetText", &TextField::SetText)
        .Operation("SetTextWithoutNotify", &TextField::SetTextWithoutNotify);
}

void Dropdown::Describe(Schema<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("_options", &Dropdown::_options)
        .Field("_value", &Dropdown::_value)
        .Field("_captionLabel", &Dropdown::_captionLabel)
        .Field("_wrapAround", &Dropdown::_wrapAround)
        .Field("_onValueChanged", &Dropdown::_onValueChanged)
        .Operation("SetValue", &Dropdown::SetValue)
        .Operation("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify);
}

// There is no Base link, so none of the Selectable fields, such as _interactable or _navigation,
// are described for a scroll view.
void ScrollView::Describe(Schema<ScrollView>& type) {
    type.Field("_content", &ScrollView::_content)
        .Field("_vertical", &ScrollView::_vertical)
        .Field("_horizontal", &ScrollView::_horizontal)
        .Field("_wheelStep", &ScrollView::_wheelStep)
        .Field("_onValueChanged", &ScrollView::_onValueChanged);
}

// The order is left, right, top, bottom, which differs from the clockwise order common in style
// sheets. Go by the names when filling in values.
void Padding::Describe(Schema<Padding>& type) {
    type.Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
}

// One component covers the vertical, horizontal and grid kinds, so the description holds the
// fields of all three at once, whichever _kind is chosen.
void LayoutGroup::Describe(Schema<LayoutGroup>& type) {
    type.Field("_kind", &LayoutGroup::_kind)
        .Field("_padding", &LayoutGroup::_padding)
        .Field("_spacing", &LayoutGroup::_spacing)
        .Field("_childAlignment", &LayoutGroup::_childAlignment)
        .Field("_controlWidth", &LayoutGroup::_controlWidth)
        .Field("_controlHeight", &LayoutGroup::_controlHeight)
        .Field("_expandWidth", &LayoutGroup::_expandWidth)
        .Field("_expandHeight", &LayoutGroup::_expandHeight)
        .Field("_cellSize", &LayoutGroup::_cellSize)
        .Field("_constraint", &LayoutGroup::_constraint)
        .Field("_constraintCount", &LayoutGroup::_constraintCount);
}

void LayoutElement::Describe(Schema<LayoutElement>& type) {
    type.Field("_ignoreLayout", &LayoutElement::_ignoreLayout)
        .Field("_preferredWidth", &LayoutElement::_preferredWidth)
        .Field("_preferredHeight", &LayoutElement::_preferredHeight)
        .Field("_flexibleWidth", &LayoutElement::_flexibleWidth)
        .Field("_flexibleHeight", &LayoutElement::_flexibleHeight);
}

// Each axis has its own setting, so one can stay "Unconstrained" while the other is
// "PreferredSize".
void ContentSizeFitter::Describe(Schema<ContentSizeFitter>& type) {
    type.Field("_horizontalFit", &ContentSizeFitter::_horizontalFit)
        .Field("_verticalFit", &ContentSizeFitter::_verticalFit);
}

// Describes its own _firstSelected and _onCancel, apart from the Canvas fields of the same names;
// the two are different members.
void Modal::Describe(Schema<Modal>& type) {
    type.Field("_firstSelected", &Modal::_firstSelected)
        .Field("_onCancel", &Modal::_onCancel)
        .Operation("Close", &Modal::Close);
}

// Builds on Drawable rather than Graphic, so _color is listed here directly. Several names match
// those of Label, but the size is _size here and _fontSize there, so settings cannot be copied
// across unchanged.
void WorldText::Describe(Schema<WorldText>& type) {
    type.Base<Drawable>()
        .Field("_text", &WorldText::_text)
        .Field("_font", &WorldText::_font)
        .Field("_size", &WorldText::_size)
        .Field("_color", &WorldText::_color)
        .Field("_alignment", &WorldText::_alignment)
        .Field("_literal", &WorldText::_literal)
        .Field("_wrapWidth", &WorldText::_wrapWidth)
        .Field("_pixelsPerUnit", &WorldText::_pixelsPerUnit)
        .Field("_outlineColor", &WorldText::_outlineColor)
        .Field("_outlineWidth", &WorldText::_outlineWidth)
        .Operation("SetText", &WorldText::SetText);
}

// Uses three kinds of entry: an asset for Font, records for ColorTints and Padding, and components
// for the rest. The strings are separate from the C++ names, so renaming a class does not change
// its registered name, while editing a string does and breaks content that uses the old one.
void RegisterUiTypes() {
    TypeRegistry::Asset<Font>("Font");
    TypeRegistry::Record<ColorTints>("ColorTints");
    TypeRegistry::Record<Padding>("Padding");
    TypeRegistry::Component<RectTransform>("RectTransform");
    TypeRegistry::Component<Canvas>("Canvas");
    TypeRegistry::Component<CanvasGroup>("CanvasGroup");
    TypeRegistry::Component<Image>("Image");
    TypeRegistry::Component<Label>("Label");
    TypeRegistry::Component<Selectable>("Selectable");
    TypeRegistry::Component<Button>("Button");
    TypeRegistry::Component<Toggle>("Toggle");
    TypeRegistry::Component<Slider>("Slider");
    TypeRegistry::Component<TextField>("TextField");
    TypeRegistry::Component<Dropdown>("Dropdown");
    TypeRegistry::Component<ScrollView>("ScrollView");
    TypeRegistry::Component<LayoutGroup>("LayoutGroup");
    TypeRegistry::Component<LayoutElement>("LayoutElement");
    TypeRegistry::Component<ContentSizeFitter>("ContentSizeFitter");
    TypeRegistry::Component<Modal>("Modal");
    TypeRegistry::Component<WorldText>("WorldText");
}

}  // namespace Engine
