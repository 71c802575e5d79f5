#include "dialogs/gui/form_suchen.h"

#include "dialogs/gui/dialog_action.h"
#include "dialogs/search.h"
#include "shell/bettermem.h"
#include "shell/gui/qt_text.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace pendrix {

namespace {

constexpr const char* kSection = "Verschiedenes";
constexpr const char* kKey = "Suchbegriff";

// The dialog stands in the middle of the program's main window, whichever window opened it.
void AufHauptfensterZentrieren(QDialog& dialog, QWidget* parent)
{
    if (parent == nullptr) return;
    QWidget* haupt = parent->window();
    while (haupt->parentWidget() != nullptr) haupt = haupt->parentWidget()->window();
    dialog.adjustSize();
    QRect r = dialog.frameGeometry();
    r.moveCenter(haupt->frameGeometry().center());
    dialog.move(r.topLeft());
}

}  // namespace

TFormSuchen::TFormSuchen(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(ToQString("Suchen"));

    ActOk = NeueAktion(this, {"Ok", "", "Mit der Suche beginnen"},
                       SymbolOderErsatz(this, "dialog-ok", QStyle::SP_DialogOkButton));
    ActOk->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    ActCancel = NeueAktion(this, {"Abbrechen", "", "Abbrechen"},
                           SymbolOderErsatz(this, "dialog-cancel", QStyle::SP_DialogCancelButton));
    ActCancel->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(ActOk, &QAction::triggered, this, &QDialog::accept);
    connect(ActCancel, &QAction::triggered, this, &QDialog::reject);
    auto* leiste = new QToolBar(this);
    leiste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    leiste->addAction(ActOk);
    leiste->addAction(ActCancel);

    EdSuchbegriff = new QLineEdit(this);
    EdSuchbegriff->setMinimumWidth(240);
    auto* label = new QLabel(ToQString("Suchen nach:"), this);
    label->setBuddy(EdSuchbegriff);
    CBRueckwaerts = new QCheckBox(ToQString("R\xfc" "ckw\xe4rts suchen"), this);

    auto* grid = new QGridLayout;
    grid->addWidget(label, 0, 0);
    grid->addWidget(EdSuchbegriff, 0, 1);
    grid->addWidget(CBRueckwaerts, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(leiste);
    layout->addLayout(grid);
    AufHauptfensterZentrieren(*this, parent);
}

std::string SuchDialog(TBetterMemIniFile& ini, QWidget* parent)
{
    TFormSuchen form(parent);
    form.EdSuchbegriff->setText(ToQString(ini.ReadString(kSection, kKey, "")));
    form.EdSuchbegriff->selectAll();
    if (form.exec() != QDialog::Accepted) return {};
    const std::string begriff = FromQString(form.EdSuchbegriff->text());
    ini.WriteString(kSection, kKey, begriff);
    return SuchAntwort(form.CBRueckwaerts->isChecked(), begriff);
}

}  // namespace pendrix
