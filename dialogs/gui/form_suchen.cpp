/*
 * Builds the search dialog from its Designer form, puts an Ok and a Cancel tool button above it
 * and centres it on the program's top window. SuchDialog drives it: it fills in the term last
 * stored in the ini file, runs the dialog modally and, on Ok, stores the new term and turns the
 * direction box and the term into the answer string through SuchAntwort.
 */
#include "dialogs/gui/form_suchen.h"

#include "dialogs/search.h"
#include "shell/bettermem.h"
#include "shell/gui/qt_text.h"
#include "ui_form_suchen.h"

#include <QAction>
#include <QCheckBox>
#include <QLayout>
#include <QLineEdit>
#include <QToolBar>

namespace pendrix {

namespace {

constexpr const char* kSection = "Verschiedenes";
constexpr const char* kKey = "Suchbegriff";

// The dialog stands in the middle of the program's main window, whichever window opened it.
void AufHauptfensterZentrieren(QDialog& dialog, QWidget* parent)
{
    if (parent == nullptr) return;
    // The loop climbs from window to parent window until it reaches one without a parent, so a
    // dialog opened from a child window still centres on the main window.
    QWidget* haupt = parent->window();
    while (haupt->parentWidget() != nullptr) haupt = haupt->parentWidget()->window();
    QRect r = dialog.frameGeometry();
    r.moveCenter(haupt->frameGeometry().center());
    dialog.move(r.topLeft());
}

}  // namespace

TFormSuchen::TFormSuchen(QWidget* parent) : TWindowFrame(parent), ui_(std::make_unique<Ui::FormSuchen>())
{
    ui_->setupUi(this);
    EdSuchbegriff = ui_->EdSuchbegriff;
    CBRueckwaerts = ui_->CBRueckwaerts;

    auto* leiste = new QToolBar(this);
    leiste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    AddActions(leiste, {
                           {&ActOk,
                            {"Ok", "", "Mit der Suche beginnen"},
                            {"dialog-ok", QStyle::SP_DialogOkButton},
                            [this] { accept(); }},
                           {&ActCancel,
                            {"Abbrechen", "Esc", "Abbrechen"},
                            {"dialog-cancel", QStyle::SP_DialogCancelButton},
                            [this] { reject(); }},
                       });
    // Return and the keypad's Enter both start the search; these replace the empty shortcut given
    // to Ok above.
    ActOk->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    layout()->setMenuBar(leiste);

    SetUpFrame({.Title = "Suchen", .HelpContext = kHilfeSuchen}, nullptr);
    AufHauptfensterZentrieren(*this, parent);
}

TFormSuchen::~TFormSuchen() = default;

std::string SuchDialog(TBetterMemIniFile& ini, QWidget* parent)
{
    TFormSuchen form(parent);
    form.EdSuchbegriff->setText(ToQString(ini.ReadString(kSection, kKey, "")));
    form.EdSuchbegriff->selectAll();
    if (form.exec() != QDialog::Accepted) return {};
    const std::string begriff = FromQString(form.EdSuchbegriff->text());
    // The term is stored as typed, also when empty, before the answer is built.
    ini.WriteString(kSection, kKey, begriff);
    return SuchAntwort(form.CBRueckwaerts->isChecked(), begriff);
}

}  // namespace pendrix
