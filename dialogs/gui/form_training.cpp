/*
 * Shows the training plan grid for a run of weeks starting at ersterTag_, keeps the diary's plan
 * in step with the grid's edits and writes the countdown and period settings back on closing.
 * Refresh is the central step: it first stores the edited day rows (GridSpeichern compares them
 * with tage_, the texts of the last refresh), then lets WochenBerechnen fill wochen_ weeks and
 * records the new texts in tage_. Paging, the countdown box and a change of the week count all go
 * through Refresh; the first one runs in showEvent, once the grid's height is known. done calls
 * Zurueckschreiben, which stores the period in the ini file and the countdown in the person data.
 */
#include "dialogs/gui/form_training.h"

#include "controls/gui/date_edit.h"
#include "controls/gui/ul_num_edit.h"
#include "controls/gui/val_string_grid.h"
#include "core/doc_exec.h"
#include "core/report_error.h"
#include "dialogs/gui/form_rechner.h"
#include "shell/app_context.h"
#include "shell/geometry.h"
#include "shell/gui/qt_text.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pendrix {

namespace {

// Only the calendar date counts here; AlsTag sets the time part to 00:00:00 on the way back.
QDate AlsQDate(const TDateTime& t) { return QDate(t.Jahr, t.Monat, t.Tag); }

TDateTime AlsTag(const QDate& d) { return {d.year(), d.month(), d.day(), 0, 0, 0}; }

std::string Heute() { return DateStrFromDateTime(Jetzt()); }

// "Ok" is the green tick the hint message speaks of, whatever the icon theme draws.
QIcon GruenerHaken()
{
    // Draws the tick on a transparent 22x22 pixmap: a round-capped green polyline from the left
    // middle down to the bottom and up to the top right.
    QPixmap bild(22, 22);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 150, 0), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(4, 12), QPointF(9, 17), QPointF(18, 5)}));
    p.end();
    return QIcon(bild);
}

}  // namespace

TFormTraining::TFormTraining(TAppContext& ctx, QWidget* parent) : TWindowFrame(parent), ctx_(ctx)
{
    ErstelleSteuerelemente();

    const TPerson& person = ctx_.Tagebuch().Person;
    CBCountdown->setChecked(person.CountdownAktiv);
    // An empty or unreadable competition date leaves the countdown date at today.
    const std::optional<TDateTime> rennen =
        Trim(person.Wettkampfdatum).empty() ? std::nullopt : DateTimeFromDateStr(person.Wettkampfdatum);
    DTPEndCountdown->setDate(AlsQDate(rennen.value_or(Jetzt())));
    NumEdWochen->SetValue(person.Warnwochen);
    const TPlanZeitraum zeitraum = PlanZeitraumLesen(ctx_.Ini, ctx_.Tagebuch());
    DTPVon->setDate(AlsQDate(zeitraum.Von));
    DTPBis->setDate(AlsQDate(zeitraum.Bis));
    // Connected after setChecked, so setting the box from the person data does not refresh;
    // gezeigt_ keeps a toggle before the first showing from refreshing a grid that has no weeks
    // yet.
    connect(CBCountdown, &QCheckBox::toggled, this, [this] {
        if (gezeigt_) Refresh();
    });

    SetUpFrame({.Title = "Trainingsplanung",
                .HelpContext = kHilfeTraining,
                .GeometryKey = kFensterTrainingsplan,
                .DefaultSize = {640, 560}},
               &ctx_.Ini);
}

TFormTraining::~TFormTraining() = default;

void TFormTraining::ErstelleSteuerelemente()
{
    Werkzeugleiste = new QToolBar(this);
    Werkzeugleiste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    AddActions(
        Werkzeugleiste,
        {
            {&SonstOk,
             {"Ok", "", "Fenster schlie\xdf" "en und alle \xc4nderungen \xfc" "bernehmen"},
             {"dialog-ok", QStyle::SP_DialogApplyButton},
             [this] { SonstOkExecute(); },
             TPlace::SeparatorAfter},
            {&Blaetter10zurueck,
             {"10 Wochen zur\xfc" "ck", "F5", "Kalender um 10 Wochen zur\xfc" "ckbl\xe4ttern"},
             {"go-first", QStyle::SP_MediaSeekBackward},
             [this] { Blaettern(-70); }},
            {&Blatter1zurueck,
             {"1 Woche zur\xfc" "ck", "F6", "Kalender um 1 Woche zur\xfc" "ckbl\xe4ttern"},
             {"go-previous", QStyle::SP_ArrowBack},
             [this] { Blaettern(-7); }},
            {&BlaetternJetzt,
             {"Diese Woche", "Ctrl+D", "Kalender soll die jetzige Woche anzeigen"},
             {"go-jump-today", QStyle::SP_BrowserReload},
             [this] { BlaetternJetztExecute(); }},
            {&Blaetter1Vor,
             {"1 Woche vor", "F7", "Kalender um 1 Woche vorbl\xe4ttern"},
             {"go-next", QStyle::SP_ArrowForward},
             [this] { Blaettern(7); }},
            {&Blaetter10vor,
             {"10 Wochen vor", "F8", "Kalender um 10 Wochen vorbl\xe4ttern"},
             {"go-last", QStyle::SP_MediaSeekForward},
             [this] { Blaettern(70); },
             TPlace::SeparatorAfter},
            {&SonstErzeugen,
             {"Erzeugen", "", "Trainingsplan als HTML-Tabelle f\xfcr den angegebenen Zeitraum erzeugen"},
             {"text-html", QStyle::SP_FileIcon},
             [this] { SonstErzeugenExecute(); }},
            {&SonstZeileLoeschen,
             {"Zeile l\xf6schen", "Ctrl+Y", "L\xf6scht die Angaben f\xfcr das Trainingssoll in der aktuellen Zeile"},
             {"edit-clear", QStyle::SP_DialogResetButton},
             [this] { SonstZeileLoeschenExecute(); }},
            {&SonstUmrechner,
             {"Umrechner", "Ctrl+R", "Rechnet zwischen Zeit, Strecken und Geschwindigkeit hin und her"},
             {"accessories-calculator", QStyle::SP_ComputerIcon},
             [this] { RechnerOeffnen(ctx_.Ini, this); }},
        });
    SonstOk->setIcon(GruenerHaken());

    VSGTraining = new TValStringGrid(this);
    VSGTraining->SetColCount(kPlanSpalten);
    // Each week takes kPlanZeilenJeWoche rows, the last of them its sum row, plus one heading row:
    // with two weeks of W rows that makes 2W+1 rows, with the sums at rows W and 2W.
    VSGTraining->SetRowCount(wochen_ * kPlanZeilenJeWoche + 1);
    VSGTraining->SetFixedCols(3);
    VSGTraining->SetFixedRows(1);
    VSGTraining->SetTestInput(true);
    VSGTraining->SetEvalColsWise(true);
    VSGTraining->SetQuickchoice(true);
    VSGTraining->SetEmptyNumberAllowed(true);
    VSGTraining->SetMarkOptions({});
    VSGTraining->SetSpecs(psKm, "Z,0-999,3");
    VSGTraining->SetSpecs(psZeit, "H,00:00:00");
    VSGTraining->SetSpecs(psArt, "T");
    // The hidden key column psSchluessel holds each day's key, which Hervorheben and
    // SonstZeileLoeschen read.
    const char* kopf[kPlanSpalten] = {"", "", "Bereits gelaufen", "km", "hh:mm:ss", "Art"};
    for (int c = 0; c < kPlanSpalten; ++c) VSGTraining->SetCells(c, 0, kopf[c]);
    VSGTraining->setColumnHidden(psSchluessel, true);
    VSGTraining->setColumnWidth(psKm, 70);
    VSGTraining->setColumnWidth(psZeit, 85);
    VSGTraining->setColumnWidth(psArt, 125);
    // Only the plan cells of day rows: not the heading, not a week's sum row.
    VSGTraining->OnSelectCell = [](int, int row) { return row > 0 && row % kPlanZeilenJeWoche != 0; };
    VSGTraining->RefreshCellFlags();
    // The filter lets eventFilter see the viewport's resizes, which decide how many weeks fit.
    VSGTraining->viewport()->installEventFilter(this);
    // The pop-up menu carries the window's commands.
    VSGTraining->setContextMenuPolicy(Qt::ActionsContextMenu);
    VSGTraining->addActions({SonstOk, Blaetter10zurueck, Blatter1zurueck, BlaetternJetzt, Blaetter1Vor, Blaetter10vor,
                             SonstErzeugen, SonstZeileLoeschen, SonstUmrechner});

    DTPVon = new TDateEdit(this);
    DTPBis = new TDateEdit(this);
    BtnGo = new QPushButton(ToQString("Erzeugen"), this);
    connect(BtnGo, &QPushButton::clicked, this, [this] { SonstErzeugenExecute(); });
    CBCountdown = new QCheckBox(ToQString("Wochencountdown bis zum"), this);
    DTPEndCountdown = new TDateEdit(this);
    NumEdWochen = new TUlNumEdit(this);
    NumEdWochen->SetDigits(4);
    NumEdWochen->SetDecimals(0);

    for (TDateEdit* datum : {DTPVon, DTPBis, DTPEndCountdown}) datum->setMaximumWidth(150);
    NumEdWochen->setMaximumWidth(70);

    auto* von = new QLabel(ToQString("von"), this);
    von->setBuddy(DTPVon);
    auto* bis = new QLabel(ToQString("bis"), this);
    bis->setBuddy(DTPBis);
    auto* zeitraum = new QHBoxLayout;
    zeitraum->addWidget(von);
    zeitraum->addWidget(DTPVon);
    zeitraum->addWidget(bis);
    zeitraum->addWidget(DTPBis);
    zeitraum->addWidget(BtnGo);
    zeitraum->addStretch();
    auto* countdown = new QHBoxLayout;
    countdown->addWidget(CBCountdown);
    countdown->addWidget(DTPEndCountdown);
    auto* ueber = new QLabel(ToQString("\xfc" "ber"), this);
    ueber->setBuddy(NumEdWochen);
    countdown->addWidget(ueber);
    countdown->addWidget(NumEdWochen);
    countdown->addWidget(new QLabel(ToQString("Wochen"), this));
    countdown->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(Werkzeugleiste);
    layout->addWidget(VSGTraining, 1);
    layout->addLayout(zeitraum);
    layout->addLayout(countdown);
    // Every tool button stays in sight, none behind the tool bar's overflow mark.
    setMinimumWidth(Werkzeugleiste->sizeHint().width() + layout->contentsMargins().left() +
                    layout->contentsMargins().right());
}

std::optional<TCountdown> TFormTraining::Countdown() const
{
    if (!CBCountdown->isChecked()) return std::nullopt;
    const long double wochen = NumEdWochen->Value();
    // The weeks are rounded to the nearest whole number and held within 0..9999: 3.6 gives 4,
    // 12000 gives 9999, a negative value gives 0. An unchecked box yields no countdown at all.
    return TCountdown{DateStrFromDateTime(AlsTag(DTPEndCountdown->date())),
                      static_cast<std::int32_t>(std::clamp<long double>(std::nearbyint(wochen), 0, 9999))};
}

// The day rows' plan texts as the grid holds them now.
std::vector<TPlanTag> TFormTraining::GridTage() const
{
    std::vector<TPlanTag> tage;
    for (int r = 1; r < VSGTraining->RowCount(); ++r) {
        // Sum rows are skipped, so the vector holds day rows only, in grid order, comparable
        // element by element with tage_.
        if (r % kPlanZeilenJeWoche == 0) continue;
        tage.push_back({VSGTraining->Cells(psSchluessel, r), VSGTraining->Cells(psKm, r), VSGTraining->Cells(psZeit, r),
                        VSGTraining->Cells(psArt, r)});
    }
    return tage;
}

bool TFormTraining::ScreenChanged() const
{
    // A cell still open in the editor is not in Cells() yet; without the commit its edit would be
    // missed.
    VSGTraining->CommitEditor();
    // Before the first showing nothing counts as changed.
    return gezeigt_ && GridTage() != tage_;
}

// Stores the day rows whose plan texts were edited since the last refresh.
void TFormTraining::GridSpeichern()
{
    VSGTraining->CommitEditor();
    // PlanSpeichern gets the old and the new texts; the document is marked changed only when it
    // reports a change.
    if (PlanSpeichern(ctx_.Tagebuch(), tage_, GridTage())) ctx_.Dokument.Geaendert = true;
}

void TFormTraining::Refresh()
{
    // Fitting the columns may show a scroll bar and so change the week count: that refresh
    // follows this one instead of running inside it.
    if (erneuert_) {
        nochmal_ = true;
        return;
    }
    erneuert_ = true;
    // The grid is stored before it is overwritten, so the edits on screen reach the diary before
    // other weeks appear.
    GridSpeichern();
    const std::vector<TPlanWoche> wochen = WochenBerechnen(ctx_.Tagebuch(), ersterTag_, wochen_, Countdown());
    // The row count follows wochen_, which WochenAnpassen may have changed since the last refresh.
    VSGTraining->SetRowCount(wochen_ * kPlanZeilenJeWoche + 1);
    for (std::size_t w = 0; w < wochen.size(); ++w)
        for (std::size_t z = 0; z < kPlanZeilenJeWoche; ++z)
            for (std::size_t c = 0; c < kPlanSpalten; ++c)
                VSGTraining->SetCells(static_cast<int>(c), static_cast<int>(w * kPlanZeilenJeWoche + z + 1),
                                      wochen[w][z][c]);
    // tage_ now holds the texts as shown, the base for the next GridSpeichern and ScreenChanged.
    tage_ = PlanTage(wochen);
    VSGTraining->RefreshCellFlags();
    Hervorheben();
    VSGTraining->FitColumnWidth(psTag);
    VSGTraining->FitColumnWidth(psGelaufen);
    VSGTraining->FitColumnWidth(psArt);
    // The type column keeps its fitted width only between 100 and 400 pixels: a fitted 60 becomes
    // 100, a fitted 520 becomes 400.
    VSGTraining->setColumnWidth(psArt, std::clamp(VSGTraining->columnWidth(psArt), 100, 400));
    erneuert_ = false;
    if (nochmal_) {
        nochmal_ = false;
        // The deferred refresh runs now, with the week count that the resize set.
        Refresh();
    }
}

// The heading in bold, sum rows in italics (their label also underlined), today's row in red.
void TFormTraining::Hervorheben()
{
    // The first eight characters of today's date string are compared with each row's key; a
    // matching row turns red in every column.
    const std::string heute = Heute().substr(0, 8);
    for (int r = 0; r < VSGTraining->RowCount(); ++r) {
        const bool summe = r > 0 && r % kPlanZeilenJeWoche == 0;
        const bool istHeute = VSGTraining->Cells(psSchluessel, r) == heute;
        for (int c = 0; c < VSGTraining->ColCount(); ++c) {
            QTableWidgetItem* zelle = VSGTraining->item(r, c);
            // Cells never set have no item and are skipped.
            if (zelle == nullptr) continue;
            QFont schrift = VSGTraining->font();
            schrift.setBold(r == 0);
            schrift.setItalic(summe);
            schrift.setUnderline(summe && c == psTag);
            zelle->setFont(schrift);
            zelle->setData(Qt::ForegroundRole, istHeute ? QVariant(QColor(Qt::red)) : QVariant());
        }
    }
}

void TFormTraining::WochenAnpassen()
{
    // Grid lines take one pixel per row when shown; WochenFuerHoehe gets this with the viewport
    // height and the row height.
    const int linie = VSGTraining->showGrid() ? 1 : 0;
    const int n =
        WochenFuerHoehe(VSGTraining->viewport()->height(), VSGTraining->verticalHeader()->defaultSectionSize(), linie);
    // Resizes that keep the same week count leave the grid alone.
    if (n == wochen_) return;
    wochen_ = n;
    // Before the first showing only the count is kept; showEvent does the first refresh.
    if (gezeigt_) Refresh();
}

void TFormTraining::Blaettern(int tage)
{
    // Steps of plus or minus 7 and 70 days move by one or ten weeks, so ersterTag_ stays on the
    // same weekday.
    ersterTag_ = AddDays(ersterTag_, tage);
    Refresh();
}

void TFormTraining::BlaetternJetztExecute()
{
    // The first day depends on the week count, so it is recomputed from today with the current
    // wochen_.
    ersterTag_ = ErsterTagDieseWoche(Heute(), wochen_);
    Refresh();
}

void TFormTraining::SonstOkExecute()
{
    GridSpeichern();
    accept();
}

void TFormTraining::SonstZeileLoeschenExecute()
{
    const int r = VSGTraining->Row();
    // Only day rows with a key are cleared: not the heading, not a sum row, not a row whose key is
    // empty.
    if (r <= 0 || r % kPlanZeilenJeWoche == 0 || VSGTraining->Cells(psSchluessel, r).empty()) return;
    // Committing first keeps an open editor from writing its text back over the cleared cells.
    VSGTraining->CommitEditor();
    // The cleared texts reach the diary at the next refresh or on Ok, like any other edit.
    for (const int c : {psKm, psZeit, psArt}) VSGTraining->SetCells(c, r, "");
}

void TFormTraining::SonstErzeugenExecute()
{
    // Commit takes over dates still being typed before they are read.
    DTPVon->Commit();
    DTPBis->Commit();
    const std::optional<std::string> html =
        PlanHtml(ctx_.Tagebuch(), DateStrFromDateTime(AlsTag(DTPVon->date())),
                 DateStrFromDateTime(AlsTag(DTPBis->date())), Countdown(), ctx_.Einstellungen);
    // Without HTML nothing is written or opened.
    if (!html) return;
    const std::string datei = ctx_.Programmverzeichnis + kTrainingDatei;
    // The file goes into the program directory and is opened only when writing succeeded.
    if (PlanDateiSchreiben(datei, *html)) DocExec(datei, 3);
}

void TFormTraining::showEvent(QShowEvent* event)
{
    TWindowFrame::showEvent(event);
    if (gezeigt_) return;
    // The count starts at 2 and is then fitted to the viewport's height before the first day is
    // chosen, because ErsterTagDieseWoche depends on it.
    wochen_ = 2;
    WochenAnpassen();
    ersterTag_ = ErsterTagDieseWoche(Heute(), wochen_);
    Refresh();
    // Set last, so WochenAnpassen above and resizes during setup only adjust the count and leave
    // the one refresh to this method.
    gezeigt_ = true;
}

bool TFormTraining::event(QEvent* event)
{
    // The base class handles the event first; the hint is checked on every activation of the
    // window, not only the first.
    const bool ergebnis = TWindowFrame::event(event);
    if (event->type() == QEvent::WindowActivate && TrainingHinweisFaellig(ctx_.Ini)) ReportError(kTrainingHinweis);
    return ergebnis;
}

bool TFormTraining::eventFilter(QObject* watched, QEvent* event)
{
    // Only resizes of the grid's viewport adjust the week count; every event still goes on to the
    // base class.
    if (watched == VSGTraining->viewport() && event->type() == QEvent::Resize) WochenAnpassen();
    return TWindowFrame::eventFilter(watched, event);
}

void TFormTraining::Zurueckschreiben()
{
    // The flag makes the write-back happen once, even if done runs more than once.
    if (zurueckgeschrieben_) return;
    zurueckgeschrieben_ = true;
    DTPVon->Commit();
    DTPBis->Commit();
    DTPEndCountdown->Commit();
    NumEdWochen->Commit();
    // The period is stored whichever way the window closes, not only on Ok.
    PlanZeitraumSchreiben(ctx_.Ini, {AlsTag(DTPVon->date()), AlsTag(DTPBis->date())});
    TPerson& person = ctx_.Tagebuch().Person;
    person.CountdownAktiv = CBCountdown->isChecked();
    // Date and weeks are taken only with the box checked; unchecked, the stored competition date
    // and warning weeks stay as they were and only the flag turns off.
    if (const std::optional<TCountdown> c = Countdown()) {
        person.Wettkampfdatum = c->Datum;
        person.Warnwochen = c->Wochen;
    }
}

void TFormTraining::done(int result)
{
    Zurueckschreiben();
    TWindowFrame::done(result);
}

void TrainingOeffnen(TAppContext& ctx, QWidget* parent)
{
    // The diary is marked as changed before the window opens, whatever happens in it.
    ctx.Dokument.Geaendert = true;
    TFormTraining form(ctx, parent);
    form.exec();
}

}  // namespace pendrix
