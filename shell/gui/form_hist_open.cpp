/*
 * Builds the open dialog around a TFileBrowser, placing its widgets in a grid with the history
 * drop-down, the file-type box and OK and Abbrechen buttons. The history list is shared by
 * reference: each file chosen in the browser or in the drop-down is added to it and the drop-down
 * is rebuilt from it, so an index of the drop-down is also an index of the history. ChosenFileName
 * reads the result from the drop-down after the dialog has closed.
 */
#include "shell/gui/form_hist_open.h"

#include "shell/gui/file_browser.h"
#include "shell/gui/qt_text.h"
#include "shell/main_commands.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace pendrix {

TFormHistOpen::TFormHistOpen(THistList& history, std::vector<TDateiFilter> filter, QWidget* parent)
        : TWindowFrame(parent), history_(history), filter_(std::move(filter)), browser_(new TFileBrowser(this)),
          cbFileName_(new QComboBox(this)), filterCB_(new QComboBox(this))
{
    setWindowTitle(ToQString("Datei \xf6" "ffnen"));
    cbFileName_->setObjectName(QStringLiteral("CBFileName"));
    cbFileName_->setEditable(false);
    cbFileName_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    filterCB_->setObjectName(QStringLiteral("FilterCB"));

    // The browser's widgets are already children of this dialog; the grid only places them, with
    // the file list on the left and the folder label and folder list on the right.
    auto* grid = new QGridLayout;
    grid->addWidget(Beschriftung("&Dateiname:", cbFileName_, this), 0, 0, 1, 2);
    grid->addWidget(cbFileName_, 1, 0, 1, 2);
    grid->addWidget(Beschriftung("Da&teien:", browser_->FileLB(), this), 2, 0);
    grid->addWidget(Beschriftung("&Ordner:", browser_->DirLB(), this), 2, 1);
    grid->addWidget(browser_->FileLB(), 3, 0, 2, 1);
    grid->addWidget(browser_->LabelDir(), 3, 1);
    grid->addWidget(browser_->DirLB(), 4, 1);
    grid->addWidget(Beschriftung("Datei&typ:", filterCB_, this), 5, 0);
    grid->addWidget(Beschriftung("O&rte:", browser_->DriveCB(), this), 5, 1);
    grid->addWidget(filterCB_, 6, 0);
    grid->addWidget(browser_->DriveCB(), 6, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("BtnOk"));
    cancel->setObjectName(QStringLiteral("BtnAbbrechen"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    SetUpFrame({.HelpContext = HilfeKontextHauptfenster, .DefaultSize = {560, 420}}, nullptr);

    // The type box is filled before its signal is connected, so adding items calls no
    // FilterChosen; the first filter's patterns are applied directly instead. Without filters the
    // box is disabled and the browser keeps "*".
    for (const TDateiFilter& choice : filter_) filterCB_->addItem(ToQString(choice.Beschreibung));
    filterCB_->setEnabled(!filter_.empty());
    if (!filter_.empty()) browser_->SetPatterns(filter_.front().Muster);
    FillHistory();

    connect(filterCB_, &QComboBox::currentIndexChanged, this, &TFormHistOpen::FilterChosen);
    // activated comes only from the user, so the index changes FillHistory makes do not reach
    // HistoryChosen.
    connect(cbFileName_, &QComboBox::activated, this, &TFormHistOpen::HistoryChosen);
    connect(browser_, &TFileBrowser::FileSelected, this, &TFormHistOpen::FileSelected);
    // A double-click records the file like a selection and then closes the dialog as accepted.
    connect(browser_, &TFileBrowser::FileConfirmed, this, [this](const std::string& fileName) {
        FileSelected(fileName);
        accept();
    });
}

std::string TFormHistOpen::ChosenFileName() const
{
    const int index = cbFileName_->currentIndex();
    // The drop-down is rebuilt from the history each time, so its index also indexes the history;
    // with no entry the name is empty.
    if (index < 0 || static_cast<std::size_t>(index) >= history_.size()) return {};
    return history_[static_cast<std::size_t>(index)];
}

void TFormHistOpen::FillHistory()
{
    cbFileName_->clear();
    for (const std::string& entry : history_.Items())
        cbFileName_->addItem(QFile::decodeName(QByteArray::fromStdString(entry)));
    // Index 0 is the front of the history, where Add puts the file just chosen.
    if (cbFileName_->count() > 0) cbFileName_->setCurrentIndex(0);
}

void TFormHistOpen::FileSelected(const std::string& fileName)
{
    history_.Add(fileName);
    FillHistory();
}

void TFormHistOpen::HistoryChosen(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= history_.size()) return;
    // The entry is copied because Add reorders the history.
    const std::string entry = history_[static_cast<std::size_t>(index)];
    history_.Add(entry);
    FillHistory();
    // Opens the entry's folder and selects it there; SelectFile hides that selection from
    // FileSelected, so the history is not changed a second time. A missing folder leaves the
    // browser where it was.
    browser_->PointAt(entry);
}

void TFormHistOpen::FilterChosen(int index)
{
    // Index -1, as while the box is empty, changes nothing.
    if (index >= 0 && static_cast<std::size_t>(index) < filter_.size())
        browser_->SetPatterns(filter_[static_cast<std::size_t>(index)].Muster);
}

}  // namespace pendrix
