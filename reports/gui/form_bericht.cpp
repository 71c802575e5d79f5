/*
 * Builds and runs the modal report window. ErstelleSteuerelemente creates the controls,
 * EinstellungenLesen fills them from the stored report settings, and the destructor writes the
 * screen's settings back through EinstellungenAusMaske, so every way of closing keeps them.
 * "Erzeugen" turns the screen into a TBerichtsAuswahl, has BerichtHtml build the page with the
 * filter record shared through the application context, saves it and opens the file. The flag
 * schreibt_ is set for the whole of that run; closeEvent, done and a second click check it, so the
 * window can neither end nor start again while the page is built.
 */
#include "reports/gui/form_bericht.h"

#include "controls/gui/date_edit.h"
#include "core/doc_exec.h"
#include "reports/gui/form_filter.h"
#include "reports/report_columns.h"
#include "reports/report_html.h"
#include "shell/app_context.h"
#include "shell/gui/qt_text.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace pendrix {

namespace {

// Key under which SetUpFrame keeps the window's geometry in the settings file.
constexpr const char* kFensterName = "FensterBericht";
// Id of the selection button beside which CBArt stands; CBArt is placed in that button's grid row
// and is enabled only while that button is checked.
constexpr int kNurArt = bfNurArt;

// One radio button per entry; an entry's position is both its button id and its grid row, and that
// id is the number stored as the report setting Filter.
const std::array<const char*, 6> kFilterTexte{
    "Alle Einheiten",
    "Nur Einheiten mit Strecke",
    "Nur Einheiten mit Dauer",
    "Nur Einheiten mit Strecke und Dauer",
    "Nur:",
    "Alle Einheiten mit Strecke, Dauer oder Befindlichkeit",
};

QDate AlsQDate(const TDateTime& t) { return QDate(t.Jahr, t.Monat, t.Tag); }

// Only the date counts; hour, minute and second are set to zero.
TDateTime AlsTag(const QDate& d) { return {d.year(), d.month(), d.day(), 0, 0, 0}; }

TDateEdit* Datumsfeld(QWidget* parent) { return new TDateEdit(parent); }

}  // namespace

// filter_ binds to ctx.BerichtFilter, so filter edits made here last for the run of the program
// and later report windows see them.
TFormBericht::TFormBericht(TAppContext& ctx, QWidget* parent)
        : TWindowFrame(parent), ctx_(ctx), filter_(ctx.BerichtFilter)
{
    // The controls must exist before EinstellungenLesen fills them, and the parts list must be
    // filled before the sizes below, which read its items' size hints and count.
    ErstelleSteuerelemente();
    EinstellungenLesen();
    // Every report part stands in full at the default size: no scroll bar sideways, and all
    // of them in sight (sixteen and the free fields).
    const int border = 2 * CLBBestandteile->frameWidth();
    CLBBestandteile->setMinimumWidth(CLBBestandteile->sizeHintForColumn(0) + border +
                                     CLBBestandteile->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    // Takes every row as tall as the first: e.g. 20 items of 20 pixels with a 1-pixel frame give
    // 402 pixels.
    CLBBestandteile->setMinimumHeight(CLBBestandteile->sizeHintForRow(0) * CLBBestandteile->count() + border);
    SetUpFrame({.Title = "HTML-Bericht erzeugen", .HelpContext = kHilfeBericht, .GeometryKey = kFensterName},
               &ctx_.Ini);
    // Shows the hint only when the shared record can reject a unit.
    FilterHinweisZeigen();
}

TFormBericht::~TFormBericht() { EinstellungenSchreiben(); }

void BerichtOeffnen(TAppContext& ctx, QWidget* parent)
{
    TFormBericht form(ctx, parent);
    form.exec();
}

void TFormBericht::ErstelleSteuerelemente()
{
    DTPVon = Datumsfeld(this);
    DTPBis = Datumsfeld(this);
    CBStil = new QComboBox(this);
    CBStil->addItems({QStringLiteral("Spalten"), QStringLiteral("Journal")});
    CLBBestandteile = new QListWidget(this);

    RdGrpFilter = new QGroupBox(ToQString("Filter"), this);
    RdGrpFilterKnoepfe = new QButtonGroup(this);
    CBArt = new QComboBox(RdGrpFilter);
    auto* filterLayout = new QGridLayout(RdGrpFilter);
    for (int i = 0; i < static_cast<int>(kFilterTexte.size()); ++i) {
        auto* knopf = new QRadioButton(ToQString(kFilterTexte[static_cast<std::size_t>(i)]), RdGrpFilter);
        RdGrpFilterKnoepfe->addButton(knopf, i);
        filterLayout->addWidget(knopf, i, 0);
    }
    filterLayout->addWidget(CBArt, kNurArt, 1);
    filterLayout->setColumnStretch(1, 1);
    // idToggled fires for the button turned off as well as the one turned on; ArtFreigeben reads
    // the checked id, so both calls agree.
    connect(RdGrpFilterKnoepfe, &QButtonGroup::idToggled, this, [this] { ArtFreigeben(); });

    EdTitel = new QLineEdit(this);
    EdUeberschrift = new QLineEdit(this);
    CBMitWochentag = new QCheckBox(ToQString("Datum mit Wochentag"), this);
    LblFilterAktiv = new QLabel(ToQString("Filterbedingungen sind aktiv (Strg+F zum \xc4ndern)."), this);
    LblFilterAktiv->setWordWrap(true);
    Fortschritt = new QProgressBar(this);
    Fortschritt->setVisible(false);
    BtnGo = new QPushButton(ToQString("Erzeugen"), this);
    BtnGo->setDefault(true);
    BtnGo->setAutoDefault(true);
    connect(BtnGo, &QPushButton::clicked, this, &TFormBericht::BtnGoClick);

    AddActions(
        nullptr,
        {
            {&ActFilter, {"Filterbedingungen", "Ctrl+F", ""}, {}, [this] { ActFilterExecute(); }, TPlace::WindowOnly},
        });
    BtnFilter = new QPushButton(ToQString("Filter..."), RdGrpFilter);
    BtnFilter->setToolTip(ToQString("Filterbedingungen (Strg+F)"));
    // Not auto-default, so Enter in the window still runs Erzeugen rather than opening the filter.
    BtnFilter->setAutoDefault(false);
    // The button and Ctrl+F share one action, so both run ActFilterExecute.
    connect(BtnFilter, &QPushButton::clicked, ActFilter, &QAction::trigger);
    filterLayout->addWidget(BtnFilter, static_cast<int>(kFilterTexte.size()), 0, Qt::AlignLeft);

    auto* zeitraum = new QHBoxLayout;
    zeitraum->addWidget(new QLabel(ToQString("Von"), this));
    zeitraum->addWidget(DTPVon);
    zeitraum->addWidget(new QLabel(ToQString("bis"), this));
    zeitraum->addWidget(DTPBis);
    zeitraum->addSpacing(16);
    auto* stilLabel = new QLabel(ToQString("Stil:"), this);
    stilLabel->setBuddy(CBStil);
    zeitraum->addWidget(stilLabel);
    zeitraum->addWidget(CBStil);
    zeitraum->addStretch(1);

    auto* teile = new QVBoxLayout;
    auto* teileLabel = new QLabel(ToQString("Berichtsbestandteile:"), this);
    teileLabel->setBuddy(CLBBestandteile);
    teile->addWidget(teileLabel);
    teile->addWidget(CLBBestandteile);
    auto* texte = new QFormLayout;
    texte->addRow(ToQString("Berichtstitel:"), EdTitel);
    texte->addRow(ToQString("\xdc" "berschrift:"), EdUeberschrift);
    texte->addRow(QString(), CBMitWochentag);

    auto* unten = new QHBoxLayout;
    unten->addWidget(LblFilterAktiv, 1);
    unten->addWidget(Fortschritt, 1);
    unten->addWidget(BtnGo, 0, Qt::AlignRight);

    // The parts list on the left sets the height; the selection, the texts and the button
    // stand beside it.
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(RdGrpFilter);
    rechts->addLayout(texte);
    rechts->addStretch(1);
    rechts->addLayout(unten);
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(teile);
    mitte->addLayout(rechts, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(zeitraum);
    layout->addLayout(mitte, 1);
}

void TFormBericht::EinstellungenLesen()
{
    const TBerichtEinstellungen e = BerichtEinstellungenLesen(ctx_.Ini, ctx_.Tagebuch(), ctx_.Trainingsarten.size());
    DTPVon->setDate(AlsQDate(e.Von));
    DTPBis->setDate(AlsQDate(e.Bis));
    CBStil->setCurrentIndex(e.Stil);
    CBArt->clear();
    for (const std::string& art : ctx_.Trainingsarten.Items()) CBArt->addItem(ToQString(art));
    // An empty list of kinds keeps no current entry; EinstellungenAusMaske then stores position 0.
    if (CBArt->count() > 0) CBArt->setCurrentIndex(e.Artfilter);

    CLBBestandteile->clear();
    // The first kBerichtsteile rows are the fixed parts in the order of Auswertungsfelder;
    // EinstellungenAusMaske stores only these rows, and Auswahl takes every row after them as a
    // free field by its shown name.
    for (std::size_t i = 0; i < kBerichtsteile; ++i) {
        auto* item = new QListWidgetItem(ToQString(Auswertungsfelder[i].Name), CLBBestandteile);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(e.Teile[i] ? Qt::Checked : Qt::Unchecked);
    }
    // Free fields start unticked at every opening; their ticks are not kept.
    for (const std::string& name : FreieFelderAngebot(ctx_.Tagebuch())) {
        auto* item = new QListWidgetItem(ToQString(name), CLBBestandteile);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }

    EdTitel->setText(ToQString(e.Titel));
    EdUeberschrift->setText(ToQString(e.Ueberschrift));
    RdGrpFilterKnoepfe->button(e.Filter)->setChecked(true);
    ArtFreigeben();
    CBMitWochentag->setChecked(e.MitWochentag);
}

TBerichtEinstellungen TFormBericht::EinstellungenAusMaske() const
{
    TBerichtEinstellungen e;
    e.Von = AlsTag(DTPVon->date());
    e.Bis = AlsTag(DTPBis->date());
    // max turns -1, which Qt gives for no current entry or no checked button, into position 0; the
    // same holds for the lines below.
    e.Stil = std::max(CBStil->currentIndex(), 0);
    e.Artfilter = std::max(CBArt->currentIndex(), 0);
    e.Titel = FromQString(EdTitel->text());
    e.Ueberschrift = FromQString(EdUeberschrift->text());
    e.Filter = std::max(RdGrpFilterKnoepfe->checkedId(), 0);
    e.MitWochentag = CBMitWochentag->isChecked();
    for (std::size_t i = 0; i < kBerichtsteile; ++i)
        e.Teile[i] = CLBBestandteile->item(static_cast<int>(i))->checkState() == Qt::Checked;
    return e;
}

void TFormBericht::EinstellungenSchreiben()
{
    BerichtEinstellungenSchreiben(ctx_.Ini, EinstellungenAusMaske(), ctx_.Trainingsarten.size());
}

void TFormBericht::ArtFreigeben() { CBArt->setEnabled(RdGrpFilterKnoepfe->checkedId() == kNurArt); }

void TFormBericht::FilterHinweisZeigen() { LblFilterAktiv->setVisible(FilterAktiv(filter_)); }

// The report's choices are those the settings on screen make, plus the ticked free fields,
// whose ticks are not kept.
TBerichtsAuswahl TFormBericht::Auswahl() const
{
    TBerichtsAuswahl a = BerichtsAuswahlAus(EinstellungenAusMaske(), ctx_.Trainingsarten.Items());
    for (int i = static_cast<int>(kBerichtsteile); i < CLBBestandteile->count(); ++i) {
        const QListWidgetItem* item = CLBBestandteile->item(i);
        if (item->checkState() == Qt::Checked) a.FreieFelder.push_back(FromQString(item->text()));
    }
    return a;
}

// Writes the page and shows it. The window takes no input meanwhile; a long page moves the
// progress bar and keeps the window painted.
void TFormBericht::BtnGoClick()
{
    // Guards against a second run while processEvents below lets queued events through.
    if (schreibt_) return;
    const TBerichtsAuswahl auswahl = Auswahl();
    const std::string datei = ctx_.Programmverzeichnis + kBerichtDatei;

    schreibt_ = true;
    setEnabled(false);
    // The hint and the progress bar share the bottom row; the hint is hidden while the bar shows
    // and restored by FilterHinweisZeigen afterwards.
    LblFilterAktiv->setVisible(false);
    Fortschritt->setValue(0);
    Fortschritt->setVisible(true);
    QElapsedTimer seitZeichnen;
    seitZeichnen.start();
    const auto fortschritt = [this, &seitZeichnen](std::size_t fertig, std::size_t alle) {
        // Redraws at most once every 50 ms, but always for the last call (fertig equal to alle),
        // so the bar ends full.
        if (fertig != alle && seitZeichnen.elapsed() < 50) return;
        seitZeichnen.restart();
        // QProgressBar takes int, so both counts are capped at 2^30; with alle at 3,000,000,000
        // the maximum is 1,073,741,824 and the bar shows full once fertig passes that cap.
        Fortschritt->setMaximum(static_cast<int>(std::min<std::size_t>(alle, 1u << 30)));
        Fortschritt->setValue(static_cast<int>(std::min<std::size_t>(fertig, 1u << 30)));
        // Paints and handles timers and other events but no clicks or keys, so the window stays
        // drawn without taking input.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const std::string html = BerichtHtml(ctx_.Tagebuch(), auswahl, filter_, ctx_.Einstellungen, fortschritt);
    const bool geschrieben = BerichtSpeichern(datei, html);
    Fortschritt->setVisible(false);
    FilterHinweisZeigen();
    setEnabled(true);
    schreibt_ = false;
    // The page is opened only when saving succeeded; a failed save ends without a message here.
    if (geschrieben) DocExec(datei, 3);
}

void TFormBericht::ActFilterExecute()
{
    // The dialog changes filter_, the shared record, in place and only on Ok; the hint is
    // refreshed either way.
    FilterBearbeiten(ctx_, filter_, this);
    FilterHinweisZeigen();
}

void TFormBericht::closeEvent(QCloseEvent* event)
{
    // A close request while the page is built is refused.
    if (schreibt_) {
        event->ignore();
        return;
    }
    TWindowFrame::closeEvent(event);
}

void TFormBericht::done(int result)
{
    // done is how accept and reject end the dialog's exec; while the page is built the call is
    // dropped, so the dialog stays open.
    if (!schreibt_) TWindowFrame::done(result);
}

}  // namespace pendrix
