// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view model: every control the game logic touches, as a plain object that carries the
// properties the logic reads and writes (Visible, Enabled, Caption, Left, Top, ...). A renderer
// (the Qt widgets, or nothing at all in a headless player) follows the changes through the form's
// listeners and forwards clicks, double clicks and keys back to the controls' handlers.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/hand_engine.h"
#include "rules/text.h"

namespace quiranda::ui {

using Rgb = std::uint32_t;  // 0xRRGGBB

constexpr Rgb rgb(int r, int g, int b) {
    return (static_cast<Rgb>(r) << 16) | (static_cast<Rgb>(g) << 8) | static_cast<Rgb>(b);
}

enum class Kind {
    Panel,
    Label,
    Image,
    Card,
    ToolButton,
    Button,
    Edit,
    Log,
    Lcd,
    Timer,
    MenuItem,
    Shape,
    ScrollBar,
    SpinEdit,
    ProgressBar,
};

// What an image control shows. Pictures themselves belong to the renderer; the model only names
// them.
struct Picture {
    enum class Kind { None, Lamp, Photo, Background, Trophy, Cup, Tool, Splash, Icon };
    Kind kind = Kind::None;
    int index = 0;
    friend bool operator==(const Picture&, const Picture&) = default;
};

struct Font {
    std::string family = "Arial";
    int pixelSize = 11;
    bool bold = false;
    bool italic = false;
};

enum class Align { Left, Center, Right };

// How a label's lettering is drawn: plain, or one of the art and effect label looks.
enum class Effect {
    None,
    Outlined,  // letters in the font colour with a yellow outline and a black shadow
    Embossed,  // letters with a light edge, legible on any background
    Gradient,  // the product name in warm gradient lettering
    Gold,      // the victory lettering
};

// The edge of a panel or frame.
enum class Bevel { None, Raised, Sunken, Frame };

// Which property changed, for renderers that repaint selectively.
enum class Prop {
    Visible,
    Enabled,
    Geometry,
    Caption,
    FontColor,
    Picture,
    Down,
    Face,
    Back,
    Show,
    Selected,
    Handler,
    Lines,
    Text,
    Interval,
    Position,
    Focus,
};

class Form;

class Control {
  public:
    Control(Form& form, Kind kind, std::string name, Control* parent, int left, int top, int width,
            int height);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    Control* parent() const { return parent_; }
    Form& form() const { return form_; }

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int x);
    void setTop(int y);
    void setBounds(int left, int top, int width, int height);

    const Bytes& caption() const { return caption_; }
    void setCaption(std::string_view text);
    Rgb fontColor() const { return fontColor_; }
    void setFontColor(Rgb c);
    const Picture& picture() const { return picture_; }
    void setPicture(Picture p);
    // Toggle tool buttons (EscondeB) stay down until clicked again.
    bool down() const { return down_; }
    void setDown(bool d);

    // Design-time look, read by renderers; not part of the game's state.
    Font font;
    Rgb color = rgb(0, 0, 0);  // background colour
    bool transparent = true;
    Align align = Align::Left;
    std::vector<Bytes> hint;   // tooltip lines
    bool allowToggle = false;  // a tool button that sticks down (EscondeB)
    bool handCursor = false;
    Effect effect = Effect::None;
    Bevel bevel = Bevel::None;
    bool wordWrap = false;       // labels: wrap the caption at word breaks
    bool captionShown = true;    // tool buttons: some keep their caption for the access key only
    bool stretch = false;        // images: picture stretched over the control
    bool defaultButton = false;  // buttons: answers Enter
    bool scrollBar = false;      // logs and text boxes: vertical scroll bar
    bool border = true;          // edits, logs and text boxes: drawn in a sunken frame
    std::string shortcut;        // menu items: "F2", "Alt+F4"
    bool checkable = false;      // menu items: a toggle, checked while down()
    int choiceGroup = 0;         // checkable menu items: one of a choice (a radio mark), if not 0
    std::string menuBefore;      // menu items: shown before this sibling, not after the last
    // A control that a window may draw only from the first time it is shown, with what lies on
    // it: a part of the table most games never show costs the window nothing until then.
    bool madeWhenShown = false;
    bool underSiblings = false;  // drawn under the controls beside it, whenever it was made

    // Handlers, bound by the table at creation. A click on a disabled control goes nowhere.
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    void click();
    void dblClick();

  protected:
    void changed(Prop p);

  private:
    Form& form_;
    Kind kind_;
    std::string name_;
    Control* parent_;
    bool visible_ = true;
    bool enabled_ = true;
    int left_, top_, width_, height_;
    Bytes caption_;
    Rgb fontColor_ = rgb(0, 0, 0);
    Picture picture_;
    bool down_ = false;
};

// Card drawing control: Value, Suit, FaceIndex, BackIndex, Show, Selected, and a click handler
// that the game arms and removes at run time.
enum class ShowMode { Face = 0, Tool = 1, Back = 2 };

// What a click on a card stands for in the game, armed and removed at run time: the cut of the
// spread deck at that card (Cut), or playing the own card, face up or down as EscondeB is (Play).
// A card armed for nothing reaches no handler. Which handler of the table takes the click follows
// from the side and the trick.
using CardAction = std::optional<rules::ActionKind>;

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;
constexpr int kBackDesigns = 12;

class CardView : public Control {
  public:
    CardView(Form& form, std::string name, Control* parent, int left, int top);

    int value() const { return value_; }
    void setValue(int v);  // 0..13, else "Value out of range"
    int suit() const { return suit_; }
    void setSuit(int s);  // 0..3, else "Suit out of range"
    int faceIndex() const { return value_ + 13 * suit_; }
    void setFaceIndex(int index);
    int backIndex() const { return backIndex_; }
    void setBackIndex(int b);  // 1..kBackDesigns, else "Back index out of range"
    ShowMode show() const { return show_; }
    void setShow(ShowMode s);
    bool selected() const { return selected_; }
    void setSelected(bool s);
    CardAction armed() const { return armed_; }
    void setArmed(CardAction a);
    // The card's own click: reaches the game only while a handler is armed.
    std::function<void(CardView&)> onCardClick;
    void clickCard();

  private:
    int value_ = 1;
    int suit_ = 0;
    int backIndex_ = 1;
    ShowMode show_ = ShowMode::Back;
    bool selected_ = false;
    CardAction armed_;
};

struct LogLine {
    Bytes text;
    Rgb color;
    // A line a player typed (chat, a quick message): the window shows it as it is, never
    // translated, whatever it says.
    bool asTyped = false;
    friend bool operator==(const LogLine&, const LogLine&) = default;
};

// Read-only rich-text log (Memo1): lines in colours; the current colour applies to new lines.
class LogView : public Control {
  public:
    LogView(Form& form, std::string name, Control* parent, int left, int top, int width,
            int height);
    const std::vector<LogLine>& lines() const { return lines_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    Rgb currentColor() const { return current_; }
    void setCurrentColor(Rgb c) { current_ = c; }
    void addLine(std::string_view text);
    void addTypedLine(std::string_view text);
    void deleteFirstLine();
    // The most lines the log keeps: a line added beyond it lets the oldest go. 0 keeps every line.
    std::size_t keptLines = 0;
    // The lines are one text, broken into lines (the help's rules): the window translates them
    // whole, and a language breaks its own lines.
    bool wholeText = false;

  private:
    std::vector<LogLine> lines_;
    Rgb current_ = rgb(0, 0, 0);
};

// LCD-style text display with a fixed number of character cells.
class LcdView : public Control {
  public:
    LcdView(Form& form, std::string name, Control* parent, int left, int top, int width,
            int height);
    const Bytes& text() const { return text_; }
    void setText(std::string_view t);
    Rgb litColor() const { return lit_; }
    void setLitColor(Rgb c);
    int cells = 5;
    Rgb unlitColor = rgb(0, 0, 160);

  private:
    Bytes text_;
    Rgb lit_ = rgb(0, 128, 255);
};

// One-line edit; typed text arrives already converted to Windows-1252.
class EditView : public Control {
  public:
    EditView(Form& form, std::string name, Control* parent, int left, int top, int width,
             int height);
    const Bytes& text() const { return text_; }
    void setText(std::string_view t);
    bool upperCase = false;  // name fields force upper case as the user types
    std::function<void(int key)> onKeyDown;
    void keyDown(int key);

  private:
    Bytes text_;
};

// Message-loop timer: Enabled and Interval; a timer service turns it into ticks.
class TimerCtl : public Control {
  public:
    TimerCtl(Form& form, std::string name, int interval);
    int interval() const { return interval_; }
    void setInterval(int ms);
    std::function<void()> onTimer;
    void tick();
    // A timer whose work depends only on state that events change (the refresh tick) needs no
    // wake-ups of its own: its owner runs it once after every event it handles, which leaves
    // every control as a tick every millisecond would, and costs nothing at rest.
    bool eventDriven = false;
    // A timer whose ticks only move what the player looks at (the idle lights) and that keeps no
    // time of its own: each tick is one step of its animation, wherever the clock is. Nobody
    // misses such a tick while the window cannot be seen, so the driver may hold the timer then;
    // the animation goes on from the same step when the window is seen again.
    bool decorative = false;

  private:
    int interval_;
};

// A number-valued control: scroll bar, spin edit, progress bar.
class RangeView : public Control {
  public:
    RangeView(Form& form, Kind kind, std::string name, Control* parent, int left, int top,
              int width, int height, int min, int max);
    int position() const { return position_; }
    void setPosition(int p);  // a scroll bar refuses a position outside its range
    int min, max, step = 1;
    std::function<void()> onChange;

  private:
    int position_;
};

// A window or dialog: owns its controls in creation order and tells listeners about changes.
class Form {
  public:
    Form(std::string name, std::string_view caption, int clientWidth, int clientHeight);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    const Bytes& caption() const { return caption_; }
    void setCaption(std::string_view c) { caption_ = c; }
    int clientWidth() const { return width_; }
    int clientHeight() const { return height_; }
    // A dialog that shows more in one of its modes grows before it is shown.
    void setClientSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    // Where a dialog opens over the window it belongs to: centred, or at the top of the table,
    // over the other player's hand, so that it covers neither the manilha nor the trick.
    enum class Placement { Centred, OverOtherHand };
    Placement placement = Placement::Centred;

    // Controls in creation order; find by design name (nullptr when absent).
    const std::vector<Control*>& controls() const { return controls_; }
    Control* find(std::string_view name) const;
    template <class T>
    T& get(std::string_view name) const {
        return dynamic_cast<T&>(*must(name));
    }
    Control& operator[](std::string_view name) const { return *must(name); }

    using Listener = std::function<void(Control&, Prop)>;
    int addListener(Listener l);
    void removeListener(int id);

    // The control that takes the keyboard (the chat line, on the table).
    Control* activeControl() const { return active_; }
    void setActiveControl(Control* c) {
        if (active_ == c) return;
        active_ = c;
        if (c) notify(*c, Prop::Focus);
    }

    // Modal life: shown by a dialog service, closed by the form's own handlers.
    bool isOpen() const { return open_; }
    void setOpen(bool o) { open_ = o; }
    void close();
    std::function<void()> onShow;
    std::function<void()> onClose;

    // Controls made outside the form's constructor body (deck cards, dialog buttons).
    template <class T, class... A>
    T& make(A&&... a) {
        owned_.push_back(std::make_unique<T>(*this, std::forward<A>(a)...));
        return static_cast<T&>(*owned_.back());
    }

  private:
    friend class Control;
    void registerControl(Control* c) { controls_.push_back(c); }
    void notify(Control& c, Prop p);
    Control* must(std::string_view name) const;

    std::string name_;
    Bytes caption_;
    int width_, height_;
    std::vector<Control*> controls_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListener_ = 1;
    bool open_ = false;
    Control* active_ = nullptr;
};

}  // namespace quiranda::ui
