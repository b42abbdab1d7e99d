// A control of a window: the common part of every kind (name, place, caption, colours, font,
// visibility, enabled state, tool tip, and what a screen reader says of it). Controls are the
// program's data model: a view draws a control and forwards the user's actions to it, and is told
// through viewChanged whenever anything it shows changes, whether the program or the user changed
// it.
#pragma once

#include "core/colour.h"
#include "core/signal.h"

#include <optional>
#include <string>
#include <utility>

namespace sylvane {

// Place and size in twips (1440 to the inch; 15 twips to a pixel at 96 dots per inch).
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Font {
    std::string family = "Arial";
    double pointSize = 8.0;
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

class Control {
  public:
    enum class Kind {
        Window,
        Label,
        TextBox,
        Button,
        CheckBox,
        Slider,
        PictureBox,
        ComboBox,
        Line,
        Frame
    };

    Control(Kind kind, std::string name, Rect place);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    // The name the program knows the control by, e.g. "Check1", "Label1(4)", "scrlVol".
    const std::string& name() const { return name_; }
    Rect place() const { return place_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { setForView(caption_, std::move(caption)); }
    // No colour means the default: the system's text colour, or a transparent background.
    std::optional<Colour> foreColour() const { return fore_; }
    std::optional<Colour> backColour() const { return back_; }
    void setForeColour(std::optional<Colour> colour) { setForView(fore_, colour); }
    void setBackColour(std::optional<Colour> colour) { setForView(back_, colour); }
    const Font& font() const { return font_; }
    void setFont(Font font) { setForView(font_, std::move(font)); }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { setForView(visible_, visible); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { setForView(enabled_, enabled); }
    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(std::string toolTip) { setForView(toolTip_, std::move(toolTip)); }

    // What a screen reader calls the control: the name given to it, else its caption, else its
    // tool tip. A label that shows a value (a clock) is read as its name followed by the value.
    std::string accessibleName() const;
    void setAccessibleName(std::string name) { setForView(accessibleName_, std::move(name)); }
    // A sentence on what the control does, read after the name; its tool tip unless one is given.
    std::string accessibleDescription() const;
    void setAccessibleDescription(std::string description) {
        setForView(accessibleDescription_, std::move(description));
    }

    // Raised after any change of what a view shows.
    Signal<> viewChanged;

  protected:
    void changedForView() { viewChanged.notify(); }
    // Writes a property a view shows and tells the view, unless the property holds the value
    // already.
    template <typename T>
    void setForView(T& property, T value) {
        if (property == value) return;
        property = std::move(value);
        changedForView();
    }

  private:
    Kind kind_;
    std::string name_;
    Rect place_;
    std::string caption_;
    std::optional<Colour> fore_;
    std::optional<Colour> back_;
    Font font_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string toolTip_;
    std::string accessibleName_;
    std::string accessibleDescription_;
};

// A control of one kind, fixed by its class: the kind a table of rows is checked against.
template <Control::Kind K>
class ControlOf : public Control {
  public:
    static constexpr Kind kKind = K;
    ControlOf(std::string name, Rect place) : Control(K, std::move(name), place) {}
};

} // namespace sylvane
