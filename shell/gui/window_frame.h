// The frame every window of the program is built on. A window derives from TWindowFrame (a
// QDialog), creates and lays out its controls, and then makes two calls:
//
//     SetUpFrame({.Title = "Strecken", .HelpContext = 210, .GeometryKey = "Streckenauswahlfenster",
//                 .DefaultSize = {560, 340}},
//                &ctx.Ini);
//
//     AddActions(Werkzeugleiste, {
//         {&ActNeu, {"&Neu", "Ctrl+N", "Neue Streckenvorlage anlegen"}, {"document-new", QStyle::SP_FileIcon},
//          [this] { ActNeuExecute(); }},
//         {&ActLoeschen, {"&L\xf6schen", "Ctrl+L", "..."}, {"edit-delete", QStyle::SP_TrashIcon},
//          [this] { ActLoeschenExecute(); }, TPlace::SeparatorAfter},
//     });
//
// SetUpFrame sets the caption (Windows-1252; none for a window that sets its own), makes F1
// open the window's help topic, gives the window its default size and then the place and size
// stored under GeometryKey in the settings' section "Fenster"; the frame stores them again
// when the window is destroyed. Call it after the layout, so that the stored size wins.
//
// AddActions builds the window's commands from one table, in tool-bar order. A row names the
// member that keeps the action, its caption, shortcut and hint (tool tip and status tip), its
// icon (a freedesktop name from the desktop's icon theme, Qt's built-in icon when the theme
// has none; a disabled action shows a pale grey icon), its handler, and where it is offered:
// on the tool bar (with a separator after it), only as a shortcut of the window, or not at
// all. Every offered action is a shortcut of the whole window.
//
// Editing windows override ScreenChanged() to tell whether the user changed the screen since
// it was shown. Escape then asks "Die Änderungen verwerfen?" (Ja/Nein) before the window's
// cancel path, reject(), throws the changes away; without changes Escape closes at once. The
// close box and the window's own "Abbrechen" still close without a question.
//
// Layout: a window that is mostly static comes from a Qt Designer form next to its source
// (form_suchen.ui, compiled by CMake's AUTOUIC into ui_form_suchen.h); a window built in code
// keeps its layout in one function. Pixel rules of a window's resize behaviour (a panel that
// shrinks by a row, a minimum width for the tool bar) stay in code beside that layout.
#pragma once

#include "shell/gui/user_prompts.h"

#include <QDialog>
#include <QIcon>
#include <QSize>
#include <QStyle>

#include <functional>
#include <initializer_list>

class QAction;
class QToolBar;

namespace pendrix {

class TBetterMemIniFile;

// The question before Escape throws away a changed screen.
inline constexpr const char* kFrageVerwerfen = "Die \xc4nderungen verwerfen?";

struct TFrameSetup {
    const char* Title = nullptr;        // Windows-1252; nullptr: the window sets its caption itself
    int HelpContext = 0;                // the topic F1 opens; every window has one
    const char* GeometryKey = nullptr;  // key in section "Fenster"; nullptr: place and size are not kept
    QSize DefaultSize{};                // empty: the size the layout asks for
};

struct TActionText {
    const char* Caption;   // Windows-1252
    const char* Shortcut;  // portable key text ("Ctrl+Alt+U"), "" for none
    const char* Hint;      // Windows-1252, "" for none
};

struct TIconName {
    const char* Theme = nullptr;  // freedesktop icon name; nullptr: no icon
    QStyle::StandardPixmap Fallback = QStyle::SP_CustomBase;
};

enum class TPlace {
    ToolBar,         // on the tool bar
    SeparatorAfter,  // on the tool bar, followed by a separator
    WindowOnly,      // a shortcut (and perhaps a context-menu entry), no tool button
    Hidden,          // not offered in this window: invisible, its shortcut does nothing
};

struct TActionRow {
    QAction** Target;  // where the window keeps the action; may be nullptr
    TActionText Text;
    TIconName Icon;
    std::function<void()> Handler;
    TPlace Place = TPlace::ToolBar;
};

// The theme's icon, else Qt's built-in one, with a greyed-out disabled state either way.
QIcon FrameIcon(const QWidget* widget, const TIconName& name);

// Widens window so that its caption stands in full in the title bar; SetUpFrame does this for
// every frame window. The title bar's font is the window manager's: the caption is measured in
// the application's bold font, and the window icon and the buttons take kTitleBarExtra more.
inline constexpr int kTitleBarExtra = 4 * 32 + 24;
int CaptionWidth(const QWidget* window);
void CaptionFits(QWidget* window);

// An action from its texts, as the frame builds them (also for the main window's commands).
QAction* NewAction(QObject* parent, const TActionText& text, const QIcon& icon = {});

class TWindowFrame : public QDialog {
    Q_OBJECT
public:
    explicit TWindowFrame(QWidget* parent = nullptr);
    ~TWindowFrame() override;

    // Whether the screen was changed since it was shown; windows that edit override it.
    virtual bool ScreenChanged() const { return false; }

protected:
    void SetUpFrame(const TFrameSetup& setup, TBetterMemIniFile* ini);
    // toolBar may be nullptr for a window without one.
    void AddActions(QToolBar* toolBar, std::initializer_list<TActionRow> rows);

    void keyPressEvent(QKeyEvent* event) override;

private:
    void EscapePressed();

    TBetterMemIniFile* ini_ = nullptr;
    const char* geometryKey_ = nullptr;
    TDialogPrompts prompts_;
};

}  // namespace pendrix
