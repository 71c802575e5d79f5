/*
 * Implements the settings window with four tabs: general switches, HTML colours and style, the
 * four free fields, and the percentage table for Greif points. Fuellen fills every page from the
 * settings and the diary and snapshots the globals and percentages, which ScreenChanged compares
 * against. The free-field page shows one field at a time: picking another field reloads it from
 * the diary, and "Übernehmen" writes it into the diary at once. OK stores the global settings and
 * the changed percentage rows; cancel discards only what was not yet applied.
 */
#include "dialogs/gui/form_option.h"

#include "controls/gui/val_string_grid.h"
#include "shell/app_context.h"
#include "shell/gui/help.h"
#include "shell/gui/qt_text.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pendrix {

namespace {

constexpr const char* kFreieFelderText =
    "Wenn gew\xfcnscht, k\xf6nnen vier weitere Datenfelder verwendet werden. Es ist Sache des Benutzers, diese zu " "benennen und deren Einheiten (kg, min, m usw.) festzulegen.";

// Pieces of one text; SeiteGreif joins them, breaking lines only after a piece that does not end
// in a blank.
constexpr const char* kGreifText[] = {
    "Wenn ZRT Greifpunkte ermitteln soll, mu\xdf man normalerweise die Pulsfrequenz angeben. Tut man das nicht, " "kann ZRT ",
    "versuchen, aus den Angaben in der folgenden Liste und der Art der Trainingseinheiten eine Pulsfrequenz zu " "erraten.",
    "Dazu mu\xdf man f\xfcr jede Trainingseinheit-Art einen Prozentsatz vom Maximalpuls angeben. ZRT wird dann den ",
    "entsprechenden Pulswert einsetzen, falls f\xfcr die \xdc" "bungseinheit kein konkreter Pulswert eingegeben " "worden ist.",
};

// The colour dialog's colours keep red in the low byte, as TColor does.
QColor AlsQColor(TColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// The inverse of AlsQColor; example: red 0x12, green 0x34, blue 0x56 give 0x563412.
TColor AlsTColor(const QColor& c)
{
    return static_cast<TColor>(c.red()) | static_cast<TColor>(c.green()) << 8 | static_cast<TColor>(c.blue()) << 16;
}

}  // namespace

// The tabs are added in the order that kHilfeOptionenSeiten is indexed by.
TFormOption::TFormOption(TAppContext& ctx, QWidget* parent) : TWindowFrame(parent), ctx_(ctx)
{
    PgCtrlOption = new QTabWidget(this);
    PgCtrlOption->addTab(SeiteAllgemeines(), ToQString("Allgemeines"));
    PgCtrlOption->addTab(SeiteHtml(), ToQString("HTML"));
    PgCtrlOption->addTab(SeiteFreieFelder(), ToQString("Freie Felder"));
    PgCtrlOption->addTab(SeiteGreif(), ToQString("Greif-Punkte"));
    Knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Knoepfe->button(QDialogButtonBox::Ok)->setText(ToQString("OK"));
    Knoepfe->button(QDialogButtonBox::Cancel)->setText(ToQString("Abbrechen"));
    // OK goes through BtnOkClick, which stores the settings before closing.
    connect(Knoepfe, &QDialogButtonBox::accepted, this, &TFormOption::BtnOkClick);
    connect(Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PgCtrlOption);
    layout->addWidget(Knoepfe);

    SetUpFrame({.Title = "Einstellungen", .HelpContext = kHilfeOptionen, .DefaultSize = {620, 460}}, nullptr);
    // F1 opens the topic of the page in front.
    connect(PgCtrlOption, &QTabWidget::currentChanged, this, [this](int seite) {
        // Only the four existing pages have their own help topic.
        if (seite >= 0 && seite < 4) SetHilfeKontext(this, kHilfeOptionenSeiten[seite]);
    });
    // Fuellen needs all four pages built first.
    Fuellen();
    PgCtrlOption->setCurrentIndex(0);
    // setCurrentIndex(0) on a tab widget already at 0 emits no currentChanged, so the help topic
    // of page 0 is set explicitly.
    SetHilfeKontext(this, kHilfeOptionenSeiten[0]);
}

TFormOption::~TFormOption() = default;

QWidget* TFormOption::SeiteAllgemeines()
{
    auto* seite = new QWidget;
    CBImmerneu = new QCheckBox(
        ToQString("Beim Aufrufen der \xdc" "bungseinheiten stets eine neue \xdc" "bungseinheit " "anlegen"), seite);
    CBMitGreif = new QCheckBox(ToQString("Greifpunkte anzeigen"), seite);
    CBGebundeneSchuhe = new QCheckBox(
        ToQString("Keine freie Eingabe in dem Feld \"Schuhe\" bei der Eingabe der \xdc" "bungseinheiten zulassen"),
        seite);
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(CBImmerneu);
    layout->addWidget(CBMitGreif);
    layout->addWidget(CBGebundeneSchuhe);
    layout->addStretch(1);
    return seite;
}

QWidget* TFormOption::SeiteHtml()
{
    auto* seite = new QWidget;
    EdBgDoc = new QLineEdit(seite);
    EdBgTab = new QLineEdit(seite);
    EdBgTabHeader = new QLineEdit(seite);
    MemoStyle = new QPlainTextEdit(seite);
    // All three actions share one label.
    const TActionText farbe{"Farbe festlegen", "", ""};
    ActBg = NewAction(this, farbe);
    ActTabBg = NewAction(this, farbe);
    ActTabHeaderBg = NewAction(this, farbe);
    connect(ActBg, &QAction::triggered, this, &TFormOption::ActBgExecute);
    connect(ActTabBg, &QAction::triggered, this, &TFormOption::ActTabBgExecute);
    connect(ActTabHeaderBg, &QAction::triggered, this, &TFormOption::ActTabHeaderBgExecute);
    // Each button copies its action's label and triggers that action when clicked.
    const auto knopf = [seite](QAction* action) {
        auto* b = new QPushButton(action->text(), seite);
        connect(b, &QPushButton::clicked, action, &QAction::trigger);
        return b;
    };
    BtnBg = knopf(ActBg);
    BtnTabBg = knopf(ActTabBg);
    BtnTabHeaderBg = knopf(ActTabHeaderBg);

    auto* grid = new QGridLayout;
    grid->addWidget(Beschriftung("Hintergrundfarbe &Dokument:", EdBgDoc, seite), 0, 0);
    grid->addWidget(EdBgDoc, 0, 1);
    grid->addWidget(BtnBg, 0, 2);
    grid->addWidget(Beschriftung("Hintergrundfarbe &Tabelle:", EdBgTab, seite), 1, 0);
    grid->addWidget(EdBgTab, 1, 1);
    grid->addWidget(BtnTabBg, 1, 2);
    grid->addWidget(Beschriftung("Hintergrundfarbe Tabellen&kopfzeile:", EdBgTabHeader, seite), 2, 0);
    grid->addWidget(EdBgTabHeader, 2, 1);
    grid->addWidget(BtnTabHeaderBg, 2, 2);
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(new QLabel(ToQString("Einstellungen f\xfcr die HTML-Dokumente:"), seite));
    layout->addLayout(grid);
    layout->addWidget(Beschriftung("Zus\xe4tzliche Angaben (&style etc.) im HTML-Header-Teil:", MemoStyle, seite));
    layout->addWidget(MemoStyle, 1);
    return seite;
}

QWidget* TFormOption::SeiteFreieFelder()
{
    auto* seite = new QWidget;
    auto* erklaerung = new QLabel(ToQString(kFreieFelderText), seite);
    erklaerung->setWordWrap(true);
    CBFeldwahl = new QComboBox(seite);
    // The position in this box plus one is the free field's number, as FeldNummer computes.
    for (const std::string& name : FreieFeldNamen()) CBFeldwahl->addItem(ToQString(name));
    CBVerwenden = new QCheckBox(ToQString("Freies Feld verwenden"), seite);
    EdBez = new QLineEdit(seite);
    EdEinh = new QLineEdit(seite);
    CBSpalten = new QComboBox(seite);
    for (const std::string& spalte : SpaltenAuswahl()) CBSpalten->addItem(ToQString(spalte));
    EdSpaltentitel = new QLineEdit(seite);
    CBEingabeformat = new QComboBox(seite);
    for (const char* format : Eingabeformate) CBEingabeformat->addItem(ToQString(format));
    CBNegativZulaessig = new QCheckBox(ToQString("Negative Werte sind zul\xe4ssig"), seite);
    RdGrpZeitrechnung = new QGroupBox(ToQString("Grafische Auswertung:"), seite);
    // The button ids 0, 1 and 2 follow the order of the texts below; they are the stored
    // Auswertung values that FreiesFeldZeigen selects and FreiesFeldSeite reads back.
    ZeitrechnungKnoepfe = new QButtonGroup(RdGrpZeitrechnung);
    auto* radios = new QVBoxLayout(RdGrpZeitrechnung);
    int id = 0;
    for (const char* text : {"Nicht auswerten", "Summe derTeilzeitr\xe4ume", "Durchschnitt der Teilzeitr\xe4ume"}) {
        auto* radio = new QRadioButton(ToQString(text), RdGrpZeitrechnung);
        ZeitrechnungKnoepfe->addButton(radio, id++);
        radios->addWidget(radio);
    }
    ActFFUebernehmen =
        NewAction(this, {"\xdc" "bernehmen", "",
                         "Die Einstellungen f\xfcr das aktuell ausgew\xe4hlte freie Feld \xfc" "bernehmen"});
    connect(ActFFUebernehmen, &QAction::triggered, this, &TFormOption::ActFFUebernehmenExecute);
    BtnUebernehmen = new QPushButton(ActFFUebernehmen->text(), seite);
    BtnUebernehmen->setToolTip(ActFFUebernehmen->toolTip());
    BtnUebernehmen->setStatusTip(ActFFUebernehmen->statusTip());
    connect(BtnUebernehmen, &QPushButton::clicked, ActFFUebernehmen, &QAction::trigger);
    // Changing the field reloads the controls from the diary, so edits to the previous field that
    // were not taken over are lost.
    connect(CBFeldwahl, &QComboBox::currentIndexChanged, this, &TFormOption::FreiesFeldZeigen);

    auto* felder = new QFormLayout;
    felder->addRow(Beschriftung("Feld &ausw\xe4hlen:", CBFeldwahl, seite), CBFeldwahl);
    felder->addRow(QString(), CBVerwenden);
    felder->addRow(Beschriftung("&Bezeichnung:", EdBez, seite), EdBez);
    felder->addRow(Beschriftung("&Einheit:", EdEinh, seite), EdEinh);
    felder->addRow(Beschriftung("Berichts&spalte:", CBSpalten, seite), CBSpalten);
    felder->addRow(Beschriftung("&Zusatz f\xfcr Spaltentitel:", EdSpaltentitel, seite), EdSpaltentitel);
    felder->addRow(Beschriftung("Eingabe&format:", CBEingabeformat, seite), CBEingabeformat);
    felder->addRow(QString(), CBNegativZulaessig);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(RdGrpZeitrechnung);
    rechts->addStretch(1);
    rechts->addWidget(BtnUebernehmen);
    auto* unten = new QHBoxLayout;
    unten->addLayout(felder, 1);
    unten->addLayout(rechts);
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(erklaerung);
    layout->addLayout(unten, 1);
    return seite;
}

QWidget* TFormOption::SeiteGreif()
{
    auto* seite = new QWidget;
    MemoGreif = new QPlainTextEdit(seite);
    MemoGreif->setReadOnly(true);
    // A line ending in a blank goes on in the next one; the memo wraps at its own width.
    std::string text;
    // Example: the first piece ends in a blank, so the second follows it directly; the second does
    // not, so CRLF comes before the third.
    for (const char* zeile : kGreifText) {
        if (!text.empty() && text.back() != ' ') text += "\r\n";
        text += zeile;
    }
    // ToQStringLf turns the CRLF line breaks into Qt line breaks.
    MemoGreif->setPlainText(ToQStringLf(text));
    // Room for six lines plus both frame edges and 8 pixels.
    MemoGreif->setFixedHeight(MemoGreif->fontMetrics().lineSpacing() * 6 + 2 * MemoGreif->frameWidth() + 8);
    VSGGreif = new TValStringGrid(seite);
    VSGGreif->SetColCount(2);
    VSGGreif->SetFixedCols(0);
    // Row 0 is the fixed header, so data rows start at 1.
    VSGGreif->SetFixedRows(1);
    VSGGreif->SetTestInput(true);
    VSGGreif->SetEvalColsWise(true);
    VSGGreif->SetQuickchoice(true);
    VSGGreif->SetEmptyNumberAllowed(false);
    VSGGreif->SetMarkOptions({});
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(MemoGreif);
    layout->addWidget(VSGGreif, 1);
    return seite;
}

void TFormOption::Fuellen()
{
    const TGlobalSettings& g = ctx_.Einstellungen;
    EdBgDoc->setText(ToQString(g.Bg));
    EdBgTab->setText(ToQString(g.TabBg));
    EdBgTabHeader->setText(ToQString(g.TabHeaderBg));
    MemoStyle->setPlainText(ToQStringLf(JoinStilanweisungen(g.Stilanweisungen)));
    CBImmerneu->setChecked(g.Immerneu);
    CBMitGreif->setChecked(g.MitGreif);
    CBGebundeneSchuhe->setChecked(g.GebundeneSchuhe);

    const std::vector<TGreifZeile> zeilen = GreifZeilen(ctx_.Tagebuch(), ctx_.Trainingsarten.Items());
    // One extra row for the header.
    VSGGreif->SetRowCount(static_cast<int>(zeilen.size()) + 1);
    VSGGreif->SetCells(0, 0, "Art");
    VSGGreif->SetCells(1, 0, "% von MHF");
    VSGGreif->SetSpecs(0, "T");
    VSGGreif->SetSpecs(1, "Z,0-100");
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // SetCells takes the column first and then the row.
        VSGGreif->SetCells(0, static_cast<int>(i) + 1, zeilen[i].Art);
        VSGGreif->SetCells(1, static_cast<int>(i) + 1, zeilen[i].Prozent);
    }
    VSGGreif->FitColumnWidth(-1);

    // Index 0 may already be current, so no change signal would fire; the field is shown
    // explicitly.
    CBFeldwahl->setCurrentIndex(0);
    FreiesFeldZeigen();
    // Snapshots of what the controls show, for ScreenChanged.
    gezeigt_ = Globale();
    gezeigteProzente_ = Prozente();
}

// An empty box gives index -1 and so 0, which every caller rejects with its 1-to-4 check.
int TFormOption::FeldNummer() const { return CBFeldwahl->currentIndex() + 1; }

void TFormOption::FreiesFeldZeigen()
{
    const int k = FeldNummer();
    if (k < 1 || k > 4) return;
    // FreieFelder is indexed by the field number 1 to 4.
    const TFreiesFeldSeite s = FreiesFeldLaden(ctx_.Tagebuch().FreieFelder[k]);
    CBVerwenden->setChecked(s.Verwenden);
    EdBez->setText(ToQString(s.Bezeichnung));
    EdEinh->setText(ToQString(s.Einheit));
    CBSpalten->setCurrentIndex(s.Spalte);
    EdSpaltentitel->setText(ToQString(s.Spaltentitel));
    ZeitrechnungKnoepfe->button(s.Auswertung)->setChecked(true);
    CBEingabeformat->setCurrentIndex(s.Eingabeformat);
    CBNegativZulaessig->setChecked(s.NegativZulaessig);
}

TFreiesFeldSeite TFormOption::FreiesFeldSeite() const
{
    TFreiesFeldSeite s;
    s.Verwenden = CBVerwenden->isChecked();
    s.Bezeichnung = FromQString(EdBez->text());
    s.Einheit = FromQString(EdEinh->text());
    // A box without a selection gives -1; it is stored as 0.
    s.Spalte = std::max(CBSpalten->currentIndex(), 0);
    s.Spaltentitel = FromQString(EdSpaltentitel->text());
    s.Auswertung = std::max(ZeitrechnungKnoepfe->checkedId(), 0);
    s.Eingabeformat = std::max(CBEingabeformat->currentIndex(), 0);
    s.NegativZulaessig = CBNegativZulaessig->isChecked();
    return s;
}

void TFormOption::ActFFUebernehmenExecute()
{
    const int k = FeldNummer();
    if (k < 1 || k > 4) return;
    // Written into the diary at once, so a later Abbrechen does not undo it; the document is
    // marked changed only when FreiesFeldUebernehmen reports a change.
    if (FreiesFeldUebernehmen(ctx_.Tagebuch(), k, FreiesFeldSeite())) ctx_.Dokument.Geaendert = true;
}

TGlobalSettings TFormOption::Globale() const
{
    TGlobalSettings g;
    g.Immerneu = CBImmerneu->isChecked();
    g.MitGreif = CBMitGreif->isChecked();
    g.GebundeneSchuhe = CBGebundeneSchuhe->isChecked();
    g.Bg = FromQString(EdBgDoc->text());
    g.TabBg = FromQString(EdBgTab->text());
    g.TabHeaderBg = FromQString(EdBgTabHeader->text());
    g.Stilanweisungen = SplitStilanweisungen(FromQStringCrLf(MemoStyle->toPlainText()));
    return g;
}

std::vector<std::string> TFormOption::Prozente() const
{
    std::vector<std::string> prozente;
    // Column 1 from row 1 on; the header row is skipped.
    for (int zeile = 1; zeile < VSGGreif->RowCount(); ++zeile) prozente.push_back(VSGGreif->Cells(1, zeile));
    return prozente;
}

bool TFormOption::ScreenChanged() const
{
    // A field number outside 1 to 4 counts as unchanged.
    const int k = FeldNummer();
    // What "Übernehmen" would store, against what the shown field gave the page.
    const bool feldGeaendert =
        k >= 1 && k <= 4 &&
        FreiesFeldAusSeite(FreiesFeldSeite()) != FreiesFeldAusSeite(FreiesFeldLaden(ctx_.Tagebuch().FreieFelder[k]));
    // Both sides go through FreiesFeldAusSeite, so differences the page cannot hold do not count.
    return feldGeaendert || !(Globale() == gezeigt_) || Prozente() != gezeigteProzente_;
}

void TFormOption::BtnOkClick()
{
    // A cell still being edited is committed first, so its value is included in Prozente.
    VSGGreif->CommitEditor();
    // The global settings are replaced as a whole; they do not mark the diary as changed.
    ctx_.Einstellungen = Globale();
    TLauftagebuch& tb = ctx_.Tagebuch();
    std::vector<TGreifArt> neu = GreifArtenNeu(tb.GreifArten, ctx_.Trainingsarten.Items(), Prozente());
    // Only a real change to the percentage rows marks the document as changed.
    if (neu != tb.GreifArten) {
        tb.GreifArten = std::move(neu);
        ctx_.Dokument.Geaendert = true;
    }
    accept();
}

void TFormOption::FarbeFestlegen(QLineEdit* feld, const char* vorgabe)
{
    // The start colour comes from the field's text, or from vorgabe through StartFarbe.
    QColorDialog dialog(AlsQColor(StartFarbe(FromQString(feld->text()), vorgabe)), this);
    dialog.setOptions(QColorDialog::DontUseNativeDialog);
    // The custom colours are shared by every colour dialog in the program and are set again on
    // each call.
    QColorDialog::setCustomColor(0, QColor(0xFF, 0xFF, 0xFF));
    QColorDialog::setCustomColor(1, QColor(0xFF, 0xEA, 0xDF));
    QColorDialog::setCustomColor(2, QColor(0xFF, 0xE0, 0xCF));
    // Cancel leaves the field's text as it was.
    if (dialog.exec() != QDialog::Accepted) return;
    feld->setText(ToQString(ColorToHtmlColor(AlsTColor(dialog.selectedColor()))));
}

// The default-constructed settings live until the call returns, so the c_str pointer stays valid
// during it.
void TFormOption::ActBgExecute() { FarbeFestlegen(EdBgDoc, TGlobalSettings{}.Bg.c_str()); }

void TFormOption::ActTabBgExecute() { FarbeFestlegen(EdBgTab, TGlobalSettings{}.TabBg.c_str()); }

void TFormOption::ActTabHeaderBgExecute() { FarbeFestlegen(EdBgTabHeader, TGlobalSettings{}.TabHeaderBg.c_str()); }

void OptionenOeffnen(TAppContext& ctx, QWidget* parent)
{
    TFormOption form(ctx, parent);
    form.exec();
}

}  // namespace pendrix
