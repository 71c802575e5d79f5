/*
 * Implements the import window. Two TFeldListe lists are paired as partners, and a drag carries
 * the source list's object name and row in a private MIME format. The receiving list checks that
 * the drag comes from its partner and emits Abgelegt, but never changes itself. TFormImport turns
 * Abgelegt, Gewaehlt and the two buttons into Hinzufuegen, which copies a LBMoeglich text into
 * LBReihenf, and Entfernen, which deletes a LBReihenf row, so LBMoeglich stays as it was filled.
 * OK builds the path, has dialogs/import.h read and then apply the file, and reports the counts.
 */
#include "dialogs/gui/form_import.h"

#include "dialogs/import.h"
#include "shell/app_context.h"
#include "shell/gui/file_browser.h"
#include "shell/gui/message_sink.h"
#include "shell/gui/qt_text.h"
#include "shell/main_commands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace pendrix {

namespace {

// The one format that mimeTypes announces and that PartnerRow reads; drags carrying anything else
// are ignored.
const QString kFeldMime = QStringLiteral("application/x-pendrix-importfeld");

}  // namespace

TFeldListe::TFeldListe(const char* name, QWidget* parent) : QListWidget(parent)
{
    // The object name is what a drag carries and what the partner compares in PartnerRow, so the
    // two lists need different names.
    setObjectName(QString::fromLatin1(name));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // A copy: the lists change only as the drop says, never by the drag itself.
    setDefaultDropAction(Qt::CopyAction);
    // The list only reports the row; TFormImport's connections decide whether that row is added or
    // removed.
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { emit Gewaehlt(row(item)); });
}

// Writes the QString name first and then the int row; PartnerRow must read them back in that order
// and with those types. A new object is made on each call and is handed to the caller.
QMimeData* TFeldListe::ZiehDaten(int row) const
{
    auto* daten = new QMimeData;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << objectName() << row;
    daten->setData(kFeldMime, bytes);
    return daten;
}

QMimeData* TFeldListe::mimeData(const QList<QListWidgetItem*>& items) const
{
    // With single selection at most one item is dragged; an empty selection gives no data and so
    // no drag.
    return items.isEmpty() ? nullptr : ZiehDaten(row(items.front()));
}

QStringList TFeldListe::mimeTypes() const { return {kFeldMime}; }

// Only copying is offered, so Qt never removes the dragged row from the source list after a drop.
Qt::DropActions TFeldListe::supportedDropActions() const { return Qt::CopyAction; }

// Yields -1 without a partner, without data or format, on a stream error or on another name. A
// drag inside the same list carries its own name, so it is refused and a list cannot be reordered
// by dragging. Example: row 3 dragged from LBMoeglich onto LBReihenf gives 3 while LBMoeglich has
// more than 3 entries.
int TFeldListe::PartnerRow(const QMimeData* daten) const
{
    if (partner_ == nullptr || daten == nullptr || !daten->hasFormat(kFeldMime)) return -1;
    QDataStream stream(daten->data(kFeldMime));
    QString name;
    int row = -1;
    stream >> name >> row;
    if (stream.status() != QDataStream::Ok || name != partner_->objectName()) return -1;
    return row >= 0 && row < partner_->count() ? row : -1;
}

void TFeldListe::dragEnterEvent(QDragEnterEvent* event)
{
    // A foreign drag is refused on entry, so it shows the no-drop cursor over this list.
    if (PartnerRow(event->mimeData()) < 0) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TFeldListe::dragMoveEvent(QDragMoveEvent* event)
{
    // The same test on every move keeps the copy action that enter chose.
    if (PartnerRow(event->mimeData()) < 0) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// The base class's dropEvent is not called, so the list is never changed by Qt itself; only the
// slot connected to Abgelegt changes it.
void TFeldListe::dropEvent(QDropEvent* event)
{
    const int partnerRow = PartnerRow(event->mimeData());
    if (partnerRow < 0) {
        event->ignore();
        return;
    }
    // Before the entry under the drop point, at the end below the last entry.
    const QListWidgetItem* unter = itemAt(event->position().toPoint());
    // Accepted as a copy, which keeps the source list unchanged.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // A drop on empty space or on an empty list has no item under it and yields -1, meaning the
    // end.
    emit Abgelegt(partnerRow, unter != nullptr ? row(unter) : -1);
}

void TFeldListe::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return moves the entry; it does not press the window's OK button.
        if (currentRow() >= 0) emit Gewaehlt(currentRow());
        // Accepted here, so the key does not reach the dialog.
        event->accept();
        return;
    }
    // Every other key keeps the list's normal navigation.
    QListWidget::keyPressEvent(event);
}

TFormImport::TFormImport(TAppContext& ctx, QWidget* parent) : TWindowFrame(parent), ctx_(ctx)
{
    // The lists must exist before their widths can be measured.
    ErstelleSteuerelemente();
    // Every meaning stands in full, without a scroll bar sideways.
    for (TFeldListe* liste : {LBMoeglich, LBReihenf}) {
        // Both lists take the width of LBMoeglich's widest text, since LBReihenf holds only copies
        // of those texts and starts empty. Frame on both sides, room for a vertical scroll bar and
        // 8 pixels of margin are added.
        liste->setMinimumWidth(LBMoeglich->sizeHintForColumn(0) + 2 * liste->frameWidth() +
                               liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    }
    SetUpFrame({.Title = "Importieren", .HelpContext = kHilfeImport, .DefaultSize = {820, 460}}, nullptr);
}

// Centred when it is shown, at the size it is shown with.
void TFormImport::showEvent(QShowEvent* event)
{
    // The window centres on the parent's top-level window; without a parent it keeps the position
    // Qt gives it.
    if (parentWidget() != nullptr) Zentrieren(parentWidget()->window()->frameGeometry());
    TWindowFrame::showEvent(event);
}

void TFormImport::Zentrieren(const QRect& ueber)
{
    // Example: centre (500,400) with a window of 820×460 gives the top-left corner (90,170).
    QPoint ziel = ueber.center() - QPoint(width() / 2, height() / 2);
    // A window wider than the main window must not hang off the screen's edge.
    if (const QScreen* bildschirm = screen()) {
        const QRect frei = bildschirm->availableGeometry();
        // right()+1 is the first pixel past the free area. Example: free x 0..1279, width 820, x
        // -100 gives max(0, min(-100, 460)) = 0. If the window is wider than the screen, max keeps
        // the left edge visible.
        ziel.setX(std::max(frei.left(), std::min(ziel.x(), frei.right() + 1 - width())));
        ziel.setY(std::max(frei.top(), std::min(ziel.y(), frei.bottom() + 1 - height())));
    }
    move(ziel);
}

// Modal on the stack; the result of exec is not used, because BtnOkClick does the work itself.
void ImportOeffnen(TAppContext& ctx, QWidget* parent)
{
    TFormImport form(ctx, parent);
    form.exec();
}

void TFormImport::ErstelleSteuerelemente()
{
    Browser = new TFileBrowser(this);
    CBFilter = new QComboBox(this);
    CBFilter->setObjectName(QStringLiteral("CBFilter"));
    // The filter box has a single entry.
    CBFilter->addItem(ToQString("Alle Dateien (*.*)"));
    // The separator starts as "|".
    EdFeldtrenner = new QLineEdit(QStringLiteral("|"), this);
    EdFeldtrenner->setObjectName(QStringLiteral("EdFeldtrenner"));
    EdFeldtrenner->setToolTip(ToQString("\"tab\" steht f\xfcr das Tabulatorzeichen"));

    LBMoeglich = new TFeldListe("LBMoeglich", this);
    LBReihenf = new TFeldListe("LBReihenf", this);
    // Paired both ways, so each list takes drops only from the other one.
    LBMoeglich->SetPartner(LBReihenf);
    LBReihenf->SetPartner(LBMoeglich);
    for (const char* spalte : Importspalten) LBMoeglich->addItem(ToQString(spalte));
    // A current row from the start lets the add button work without a click first.
    LBMoeglich->setCurrentRow(0);
    // A drop on LBReihenf brings a LBMoeglich row and an insert position, which match
    // Hinzufuegen's parameters directly.
    connect(LBReihenf, &TFeldListe::Abgelegt, this, &TFormImport::Hinzufuegen);
    // A LBReihenf entry dropped back on LBMoeglich is removed; the drop position there does not
    // matter.
    connect(LBMoeglich, &TFeldListe::Abgelegt, this, [this](int reihenfRow, int) { Entfernen(reihenfRow); });
    // Double click or Return in LBMoeglich appends at the end, as a drop below the last entry
    // would.
    connect(LBMoeglich, &TFeldListe::Gewaehlt, this, [this](int row) { Hinzufuegen(row, -1); });
    connect(LBReihenf, &TFeldListe::Gewaehlt, this, &TFormImport::Entfernen);

    BtnHinzufuegen = new QPushButton(ToQString("&Hinzuf\xfcgen >"), this);
    BtnHinzufuegen->setToolTip(ToQString("Das gew\xe4hlte Feld hinten an die Reihenfolge anf\xfcgen"));
    BtnEntfernen = new QPushButton(ToQString("< &Entfernen"), this);
    BtnEntfernen->setToolTip(ToQString("Das gew\xe4hlte Feld aus der Reihenfolge nehmen"));
    // Without autoDefault, focus on these buttons does not take the default role away from OK.
    for (QPushButton* knopf : {BtnHinzufuegen, BtnEntfernen}) knopf->setAutoDefault(false);
    connect(BtnHinzufuegen, &QPushButton::clicked, this, [this] { Hinzufuegen(LBMoeglich->currentRow(), -1); });
    connect(BtnEntfernen, &QPushButton::clicked, this, [this] { Entfernen(LBReihenf->currentRow()); });

    CBDazu = new QCheckBox(ToQString("Zu vorhandenen Daten hinzuladen"), this);
    CBDazu->setObjectName(QStringLiteral("CBDazu"));

    auto* buttons = new QDialogButtonBox(this);
    // Only clicked is connected, not the box's accepted signal, so OK runs BtnOkClick alone.
    BtnOk = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    BtnAbbruch = buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnAbbruch->setObjectName(QStringLiteral("BtnAbbruch"));
    // Return anywhere outside the two lists presses OK.
    BtnOk->setDefault(true);
    connect(BtnOk, &QPushButton::clicked, this, &TFormImport::BtnOkClick);
    // Cancel closes without reading anything.
    connect(BtnAbbruch, &QPushButton::clicked, this, &QDialog::reject);

    // The file on the left, the fields on the right.
    auto* datei = new QGridLayout;
    // Beschriftung makes the label whose mnemonic moves focus to the given control.
    datei->addWidget(Beschriftung("Da&teien:", Browser->FileLB(), this), 0, 0);
    datei->addWidget(Beschriftung("&Ordner:", Browser->DirLB(), this), 0, 1);
    // The file list spans rows 1 and 2, beside the folder label and the folder list.
    datei->addWidget(Browser->FileLB(), 1, 0, 2, 1);
    datei->addWidget(Browser->LabelDir(), 1, 1);
    datei->addWidget(Browser->DirLB(), 2, 1);
    datei->addWidget(Beschriftung("Datei&typ:", CBFilter, this), 3, 0);
    datei->addWidget(Beschriftung("O&rte:", Browser->DriveCB(), this), 3, 1);
    datei->addWidget(CBFilter, 4, 0);
    datei->addWidget(Browser->DriveCB(), 4, 1);
    auto* trenner = new QHBoxLayout;
    trenner->addWidget(Beschriftung("&Feldtrenner:", EdFeldtrenner, this));
    trenner->addWidget(EdFeldtrenner);
    trenner->addStretch(1);
    // The separator row spans both columns.
    datei->addLayout(trenner, 5, 0, 1, 2);
    Browser->FileLB()->setMinimumWidth(200);
    // Files and folders share the width equally.
    datei->setColumnStretch(0, 1);
    datei->setColumnStretch(1, 1);

    auto* knoepfe = new QVBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(BtnHinzufuegen);
    knoepfe->addWidget(BtnEntfernen);
    knoepfe->addStretch(1);
    auto* felder = new QGridLayout;
    felder->addWidget(Beschriftung("&M\xf6gliche Felder:", LBMoeglich, this), 0, 0);
    felder->addWidget(Beschriftung("Reihen&folge Felder:", LBReihenf, this), 0, 2);
    felder->addWidget(LBMoeglich, 1, 0);
    felder->addLayout(knoepfe, 1, 1);
    felder->addWidget(LBReihenf, 1, 2);
    // The check box spans all three columns under the lists.
    felder->addWidget(CBDazu, 2, 0, 1, 3);

    auto* oben = new QHBoxLayout;
    // The file part takes all extra width; the field part keeps its width from the lists' minimum.
    oben->addLayout(datei, 1);
    oben->addSpacing(12);
    oben->addLayout(felder, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben, 1);
    layout->addWidget(buttons);
}

// An invalid moeglichRow, such as -1 when there is no current row, finds no item and adds nothing.
// The same text may be added any number of times.
void TFormImport::Hinzufuegen(int moeglichRow, int vorRow)
{
    const QListWidgetItem* quelle = LBMoeglich->item(moeglichRow);
    if (quelle == nullptr) return;
    // Example: with 3 entries, vorRow 1 inserts at 1; vorRow -1 or 7 appends at 3.
    const int ziel = vorRow >= 0 && vorRow < LBReihenf->count() ? vorRow : LBReihenf->count();
    LBReihenf->insertItem(ziel, quelle->text());
    // The new entry becomes current, so Entfernen acts on it next.
    LBReihenf->setCurrentRow(ziel);
}

void TFormImport::Entfernen(int reihenfRow)
{
    // Rows outside the list, such as -1 when nothing is current, do nothing.
    if (reihenfRow < 0 || reihenfRow >= LBReihenf->count()) return;
    // takeItem gives up the item, so it must be deleted here.
    delete LBReihenf->takeItem(reihenfRow);
    // Example: 3 entries, row 2 removed leaves 2, so the current row becomes min(2,1) = 1; an
    // empty list keeps no current row.
    if (LBReihenf->count() > 0) LBReihenf->setCurrentRow(std::min(reihenfRow, LBReihenf->count() - 1));
}

std::vector<std::string> TFormImport::Reihenfolge() const
{
    std::vector<std::string> reihenfolge;
    // Top to bottom, the order in which ImportLesen assigns meanings to fields.
    for (int i = 0; i < LBReihenf->count(); ++i) reihenfolge.push_back(FromQString(LBReihenf->item(i)->text()));
    return reihenfolge;
}

std::string TFormImport::Datei() const
{
    const QListWidgetItem* item = Browser->FileLB()->currentItem();
    // Only a current item that is also selected counts as a chosen file.
    if (item == nullptr || !item->isSelected()) return {};
    // The name goes through QFile::encodeName, so the path is in the local file-name encoding.
    return Browser->FolderName() + "/" + QFile::encodeName(item->text()).toStdString();
}

void TFormImport::BtnOkClick()
{
    const std::string datei = Datei();
    // Without a chosen regular file, the window closes and the diary stays as it is.
    if (datei.empty() || !QFileInfo(QFile::decodeName(QByteArray::fromStdString(datei))).isFile()) {
        accept();
        return;
    }
    // The whole file is read before the diary is touched; no result means nothing is applied.
    std::optional<TImportErgebnis> ergebnis = ImportLesen(datei, FromQString(EdFeldtrenner->text()), Reihenfolge());
    if (!ergebnis) {
        accept();
        return;
    }
    // The counts are read before the result is moved away in the next call.
    const std::string meldung = ImportMeldung(ergebnis->Einheiten.size(), ergebnis->Uebersprungen);
    // The diary is marked changed only when ImportUebernehmen reports a change; CBDazu chooses
    // adding to the existing data.
    if (ImportUebernehmen(ctx_.Tagebuch(), {ctx_.Profile, ctx_.Wetter, ctx_.Trainingsarten}, std::move(*ergebnis),
                          CBDazu->isChecked()))
        ctx_.Dokument.Geaendert = true;
    // The report appears with its own OK button after every read that gave a result.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Pendrix"), MessageBoxText(meldung), QMessageBox::NoButton,
                    this);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
    accept();
}

}  // namespace pendrix
