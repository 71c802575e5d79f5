// Building the unit entry window: actions, controls, the two panels and the change signals.
#include "dialogs/gui/form_einheit.h"

#include "controls/gui/date_edit.h"
#include "controls/gui/duration_edit.h"
#include "controls/gui/ul_num_edit.h"
#include "shell/app_context.h"
#include "shell/gui/qt_text.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace pendrix {

namespace {

// Passed to SetUpFrame as the GeometryKey, so this window's stored geometry is kept under this
// name in ctx_.Ini.
constexpr const char* kFensterName = "Einheiteneingabe";

// Comma is the decimal point. The window uses 4 and 3 for the distance, 3 and 0 for the pulse, 4
// and 2 for the weight, and 7 and 4 for each of the four free fields.
TUlNumEdit* ZahlFeld(QWidget* parent, std::int32_t digits, std::int32_t decimals)
{
    auto* edit = new TUlNumEdit(parent);
    edit->SetDigits(digits);
    edit->SetDecimals(decimals);
    edit->SetDecimalpoint(',');
    return edit;
}

// Editable, but typed text is never added to the list; the items come only from the history lists
// that AuswahllistenFuellen loads.
QComboBox* Auswahl(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// Tab moves focus instead of inserting a tab character, so the keyboard can leave a memo the same
// way it leaves the other fields.
QPlainTextEdit* Textfeld(QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setTabChangesFocus(true);
    return memo;
}

// An edit followed by its unit text, kept together in one grid cell.
QHBoxLayout* MitEinheit(QWidget* edit, QLabel* einheit)
{
    // Zero margins keep the nested row flush with the grid's other cells; stretch 1 gives the
    // spare width to the edit while the unit text keeps its natural size.
    auto* box = new QHBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(edit, 1);
    box->addWidget(einheit);
    return box;
}

}  // namespace

// The steps must run in this order: controls exist before ErstelleLayout places them and
// VerbindeAenderungen connects them. live_ stays false until the end, so filling lists and showing
// the first unit does not mark anything as changed.
TFormEinheit::TFormEinheit(TAppContext& ctx, std::size_t index, QWidget* parent) : TWindowFrame(parent), ctx_(ctx)
{
    // Comes first because ErstelleLayout sets Werkzeugleiste as the menu bar, and the constructor
    // enables ActStreckeEinfuegen below.
    ErstelleAktionen();
    ErstelleSteuerelemente();
    ErstelleLayout();
    VerbindeAenderungen();
    // The caption names the unit shown.
    SetUpFrame({.HelpContext = kHilfeEinheiten, .GeometryKey = kFensterName, .DefaultSize = {760, 560}}, &ctx_.Ini);

    auto& einheiten = ctx_.Tagebuch().Einheiten;
    // Guarantees at least one unit, so that size() - 1 below cannot wrap round to the largest
    // size_t.
    if (einheiten.empty()) einheiten.emplace_back();
    // Runs before Zeigen so the combo boxes already hold their items when the unit's texts are
    // written into them.
    AuswahllistenFuellen();
    // Inserting a route is offered only while at least one saved route exists; the two route
    // handlers update this state later.
    ActStreckeEinfuegen->setEnabled(!ctx_.Tagebuch().Strecken.empty());
    // Sets each free field's input format, time format and minimum before Zeigen writes values
    // into them, and hides unused fields and rows.
    FreieFelderEinrichten();
    // Clamps an index past the end to the last unit; for example, index 7 with 5 units shows unit
    // 4.
    index_ = std::min(index, einheiten.size() - 1);
    Zeigen(index_);
    // From here on every change signal reaches Geaendert and counts as an edit.
    live_ = true;
}

TFormEinheit::~TFormEinheit() = default;

// True as soon as Geaendert has marked any field since the last Zeigen or quick save cleared the
// set.
bool TFormEinheit::ScreenChanged() const { return !geaendert_.Keins(); }

// Opens the window modally on the last unit.
void EinheitenOeffnen(TAppContext& ctx, QWidget* parent)
{
    // An empty diary gives 0 here; the constructor then adds an empty unit, so index 0 is valid.
    const std::size_t letzte = ctx.Tagebuch().Einheiten.empty() ? 0 : ctx.Tagebuch().Einheiten.size() - 1;
    TFormEinheit form(ctx, letzte, parent);
    // Blocks until OK, Abbrechen or deleting the last unit closes the window; the form on the
    // stack is destroyed on return.
    form.exec();
}

// The tool bar in its order; the context menu offers some of these again.
void TFormEinheit::ErstelleAktionen()
{
    // Icons are 22 by 22 pixels.
    Werkzeugleiste = new QToolBar(this);
    Werkzeugleiste->setIconSize(QSize(22, 22));
    using B = TBlaettern;
    // Each entry gives the member to fill, the caption, shortcut and hint texts, a theme icon name
    // with a Qt standard icon, the handler, and optionally TPlace::SeparatorAfter. An empty
    // shortcut text means the action has none.
    AddActions(
        Werkzeugleiste,
        {
            {&ActOk,
             {"OK", "", "Fenster schlie\xdf" "en, alles best\xe4tigen"},
             {"dialog-ok", QStyle::SP_DialogOkButton},
             [this] { ActOkExecute(); }},
            {&ActAbbrechen,
             {"Abbrechen", "", "Fenster schlie\xdf" "en, \xc4nderungen auf dem aktuellen Bildschirm verwerfen"},
             {"dialog-cancel", QStyle::SP_DialogCancelButton},
             [this] { ActAbbrechenExecute(); }},
            {&ActNeu,
             {"Neu", "Ctrl+N", "Neue \xdc" "bungseinheit anlegen"},
             {"document-new", QStyle::SP_FileDialogNewFolder},
             [this] { ActNeuExecute(); }},
            {&ActLoeschen,
             {"L\xf6schen", "Ctrl+L", "\xdc" "bungseinheit l\xf6schen"},
             {"edit-delete", QStyle::SP_TrashIcon},
             [this] { ActLoeschenExecute(); }},
            {&ActKeinSchuh,
             {"Kein Schuh", "Ctrl+Alt+U",
              "F\xfcr die \xdc" "bungseinheit einstellen, da\xdf kein Schuh gew\xe4hlt ist"},
             {"edit-clear", QStyle::SP_DialogResetButton},
             [this] { ActKeinSchuhExecute(); },
             TPlace::SeparatorAfter},
            {&ActAnfang,
             {"Erste \xdc" "bungseinheit", "F4", "Zur ersten \xdc" "bungseinheit"},
             {"go-first", QStyle::SP_MediaSkipBackward},
             [this] { Blaettern(B::Anfang); }},
            {&ActSchnellZurueck,
             {"Schnell zur\xfc" "ckbl\xe4ttern", "F5", "Schnell zur\xfc" "ckbl\xe4ttern"},
             {"media-seek-backward", QStyle::SP_MediaSeekBackward},
             [this] { Blaettern(B::SchnellZurueck); }},
            {&ActZurueck,
             {"Zur\xfc" "ck", "F6", "Eine \xdc" "bungseinheit zur\xfc" "ckbl\xe4ttern"},
             {"go-previous", QStyle::SP_ArrowBack},
             [this] { Blaettern(B::Zurueck); }},
            {&ActVor,
             {"Vor", "F7", "Eine \xdc" "bungseinheit vorw\xe4rts bl\xe4ttern"},
             {"go-next", QStyle::SP_ArrowForward},
             [this] { Blaettern(B::Vor); }},
            {&ActSchnellVor,
             {"Schnell vorw\xe4rts bl\xe4ttern", "F8", "Schnell vorw\xe4rtsbl\xe4ttern"},
             {"media-seek-forward", QStyle::SP_MediaSeekForward},
             [this] { Blaettern(B::SchnellVor); }},
            {&ActEnde,
             {"Letzte Einheit", "F9", "Zur letzten \xdc" "bungseinheit"},
             {"go-last", QStyle::SP_MediaSkipForward},
             [this] { Blaettern(B::Ende); }},
            {&ActSuchen,
             {"Suchen", "Ctrl+F", "Nach Texten oder Datumsangaben suchen"},
             {"edit-find", QStyle::SP_FileDialogContentsView},
             [this] { ActSuchenExecute(); },
             TPlace::SeparatorAfter},
            {&ActStreckespeichern,
             {"Strecke speichern", "", "Die aktuell eingegebene Strecke als Vorlage speichern"},
             {"bookmark-new", QStyle::SP_DriveFDIcon},
             [this] { ActStreckespeichernExecute(); }},
            {&ActStreckeEinfuegen,
             {"Strecke einf\xfcgen...", "", "Aus den gespeicherten Strecken eine ausw\xe4hlen"},
             {"insert-text", QStyle::SP_DirOpenIcon},
             [this] { ActStreckeEinfuegenExecute(); },
             TPlace::SeparatorAfter},
            {&ActUmrechner,
             {"Umrechner", "Ctrl+R", "Rechnet zwischen Zeit, Strecken und Geschwindigkeit hin und her"},
             {"accessories-calculator", QStyle::SP_BrowserReload},
             [this] { ActUmrechnerExecute(); }},
            {&ActSchnellspeichern,
             {"Schnell speichern", "Ctrl+S", "Abspeichern des Lauftagebuches unter dem bislang verwandten Namen"},
             {"document-save", QStyle::SP_DialogSaveButton},
             [this] { ActSchnellspeichernExecute(); }},
        });
}

// Creates every control before any layout exists; the top panel holds the numeric and choice
// fields, the bottom panel the memos and the shoe choice.
void TFormEinheit::ErstelleSteuerelemente()
{
    PanelOben = new QWidget(this);
    PanelUnten = new QWidget(this);

    DTPKalender = new TDateEdit(PanelOben);
    MEdDauer = new TDurationEdit(PanelOben);
    CBArt = Auswahl(PanelOben);
    NumEdKm = ZahlFeld(PanelOben, 4, 3);
    CBProfil = Auswahl(PanelOben);
    CBWetter = Auswahl(PanelOben);
    NumEdPuls = ZahlFeld(PanelOben, 3, 0);
    NumEdPuls->SetHint("Durchschnittspuls eingeben");
    NumEdGewicht = ZahlFeld(PanelOben, 4, 2);
    // The four free fields use indices 0 to 3 here, while the diary's FreieFelder and FreiFeld
    // number them 1 to 4.
    for (std::size_t k = 0; k < 4; ++k) {
        UlNumFrei[k] = ZahlFeld(PanelOben, 7, 4);
        LblFrei[k] = new QLabel(PanelOben);
        // The buddy makes a mnemonic in the label move focus to its edit.
        LblFrei[k]->setBuddy(UlNumFrei[k]);
        LblFreiEinheit[k] = new QLabel(PanelOben);
    }
    // These four labels are filled only by the Berechnen methods, never by typing.
    LblMinProKm = new QLabel(PanelOben);
    LblBMI = new QLabel(PanelOben);
    LblPulsProzent = new QLabel(PanelOben);
    LblGreif = new QLabel(PanelOben);

    MemoDetails = Textfeld(PanelUnten);
    MemoStrecke = Textfeld(PanelUnten);
    // Not built with Auswahl, because its editability depends on the GebundeneSchuhe setting. With
    // bound shoes the list is fixed and only an entry can be chosen.
    CBSchuhe = new QComboBox(PanelUnten);
    CBSchuhe->setInsertPolicy(QComboBox::NoInsert);
    CBSchuhe->setEditable(!ctx_.Einstellungen.GebundeneSchuhe);
    MemoBefindlichkeit = Textfeld(PanelUnten);
    MemoBemerkung = Textfeld(PanelUnten);
}

// The top grid has six columns of label and field pairs. Rows 0 to 2 hold the fields, row 2 also
// holds the derived labels in columns 4 and 5, and rows 3 and 4 hold the free fields.
void TFormEinheit::ErstelleLayout()
{
    auto* oben = new QGridLayout(PanelOben);
    oben->setContentsMargins(0, 0, 0, 0);
    oben->addWidget(Beschriftung("Datum:", DTPKalender, PanelOben), 0, 0);
    oben->addWidget(DTPKalender, 0, 1);
    oben->addWidget(Beschriftung("Dauer:", MEdDauer, PanelOben), 0, 2);
    oben->addWidget(MEdDauer, 0, 3);
    oben->addWidget(Beschriftung("Trainingsart:", CBArt, PanelOben), 0, 4);
    oben->addWidget(CBArt, 0, 5);
    oben->addWidget(Beschriftung("Strecke:", NumEdKm, PanelOben), 1, 0);
    // The km text sits in the same cell as the distance edit, so the field column stays aligned.
    oben->addLayout(MitEinheit(NumEdKm, new QLabel(ToQString("km"), PanelOben)), 1, 1);
    oben->addWidget(Beschriftung("Profil:", CBProfil, PanelOben), 1, 2);
    oben->addWidget(CBProfil, 1, 3);
    oben->addWidget(Beschriftung("Wetter:", CBWetter, PanelOben), 1, 4);
    oben->addWidget(CBWetter, 1, 5);
    oben->addWidget(Beschriftung("Puls:", NumEdPuls, PanelOben), 2, 0);
    oben->addWidget(NumEdPuls, 2, 1);
    oben->addWidget(Beschriftung("Gewicht:", NumEdGewicht, PanelOben), 2, 2);
    oben->addLayout(MitEinheit(NumEdGewicht, new QLabel(ToQString("kg"), PanelOben)), 2, 3);
    auto* abgeleitet = new QHBoxLayout;
    abgeleitet->setSpacing(12);
    // The stretch after the labels keeps them packed to the left.
    for (QLabel* l : {LblMinProKm, LblBMI, LblPulsProzent, LblGreif}) abgeleitet->addWidget(l);
    abgeleitet->addStretch();
    oben->addLayout(abgeleitet, 2, 4, 1, 2);
    // Two rows of free fields, 1 and 2 above 3 and 4; a row without a used field is hidden,
    // and the panel shrinks by its height.
    for (std::size_t zeile = 0; zeile < 2; ++zeile) {
        // Each row gets its own widget so FreieFelderEinrichten can hide the whole row at once.
        freiZeilen_[zeile] = new QWidget(PanelOben);
        auto* reihe = new QGridLayout(freiZeilen_[zeile]);
        reihe->setContentsMargins(0, 0, 0, 0);
        for (std::size_t spalte = 0; spalte < 2; ++spalte) {
            const std::size_t k = zeile * 2 + spalte;
            // Each pair of fields takes three columns. For example, zeile 1 and spalte 1 give k =
            // 3, the fourth free field, in columns 3, 4 and 5.
            const int c = static_cast<int>(spalte) * 3;
            reihe->addWidget(LblFrei[k], 0, c);
            reihe->addWidget(UlNumFrei[k], 0, c + 1);
            reihe->addWidget(LblFreiEinheit[k], 0, c + 2);
            reihe->setColumnStretch(c + 1, 1);
            // The row widget becomes the parent of all three controls, so hiding the row hides
            // them as well.
            LblFrei[k]->setParent(freiZeilen_[zeile]);
            UlNumFrei[k]->setParent(freiZeilen_[zeile]);
            LblFreiEinheit[k]->setParent(freiZeilen_[zeile]);
        }
        // Rows 3 and 4 span all six columns of the top grid.
        oben->addWidget(freiZeilen_[zeile], 3 + static_cast<int>(zeile), 0, 1, 6);
    }
    // Only the field columns stretch; the label columns keep their natural width.
    for (int c : {1, 3, 5}) oben->setColumnStretch(c, 1);

    // Memos sit in two columns with their labels above them, and the shoe row spans both columns.
    auto* unten = new QGridLayout(PanelUnten);
    unten->setContentsMargins(0, 0, 0, 0);
    unten->addWidget(Beschriftung("Details:", MemoDetails, PanelUnten), 0, 0);
    unten->addWidget(Beschriftung("Streckenbeschreibung:", MemoStrecke, PanelUnten), 0, 1);
    unten->addWidget(MemoDetails, 1, 0);
    unten->addWidget(MemoStrecke, 1, 1);
    auto* schuhe = new QHBoxLayout;
    schuhe->addWidget(Beschriftung("Schuhe:", CBSchuhe, PanelUnten));
    schuhe->addWidget(CBSchuhe, 1);
    unten->addLayout(schuhe, 2, 0, 1, 2);
    unten->addWidget(Beschriftung("Befindlichkeit:", MemoBefindlichkeit, PanelUnten), 3, 0);
    unten->addWidget(Beschriftung("Bemerkungen:", MemoBemerkung, PanelUnten), 3, 1);
    unten->addWidget(MemoBefindlichkeit, 4, 0);
    unten->addWidget(MemoBemerkung, 4, 1);

    // The tool bar goes above both panels. The bottom panel gets stretch 1, so extra height goes
    // to the memos.
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(Werkzeugleiste);
    layout->addWidget(PanelOben);
    layout->addWidget(PanelUnten, 1);
}

// Routes each control's change signal to Geaendert with that control's field. Geaendert ignores
// signals while live_ is false, which covers the programmatic writes in Zeigen and
// AuswahllistenFuellen.
void TFormEinheit::VerbindeAenderungen()
{
    using F = TEingabeFeld;
    connect(DTPKalender, &TDateEdit::dateChanged, this, [this] { Geaendert(F::Datum); });
    connect(MEdDauer, &QLineEdit::textChanged, this, [this] { Geaendert(F::Dauer); });
    connect(CBArt, &QComboBox::editTextChanged, this, [this] { Geaendert(F::Art); });
    connect(NumEdKm, &QLineEdit::textChanged, this, [this] { Geaendert(F::Km); });
    connect(CBProfil, &QComboBox::editTextChanged, this, [this] { Geaendert(F::Profil); });
    connect(CBWetter, &QComboBox::editTextChanged, this, [this] { Geaendert(F::Wetter); });
    connect(NumEdPuls, &QLineEdit::textChanged, this, [this] { Geaendert(F::Puls); });
    connect(NumEdGewicht, &QLineEdit::textChanged, this, [this] { Geaendert(F::Gewicht); });
    // k runs from 1 to 4 to match FreiFeld's numbering; the edit sits at index k - 1.
    for (int k = 1; k <= 4; ++k) {
        connect(UlNumFrei[static_cast<std::size_t>(k - 1)], &QLineEdit::textChanged, this,
                [this, k] { Geaendert(FreiFeld(k)); });
    }
    connect(MemoDetails, &QPlainTextEdit::textChanged, this, [this] { Geaendert(F::Details); });
    connect(MemoStrecke, &QPlainTextEdit::textChanged, this, [this] { Geaendert(F::Streckenbeschreibung); });
    connect(MemoBefindlichkeit, &QPlainTextEdit::textChanged, this, [this] { Geaendert(F::Befinden); });
    connect(MemoBemerkung, &QPlainTextEdit::textChanged, this, [this] { Geaendert(F::Bemerkung); });
    // An editable shoe box reports typing through editTextChanged, and the fixed list reports a
    // choice through currentIndexChanged. The choice is made once here because
    // ErstelleSteuerelemente sets editability.
    if (CBSchuhe->isEditable())
        connect(CBSchuhe, &QComboBox::editTextChanged, this, [this] { Geaendert(F::Schuh); });
    else
        connect(CBSchuhe, &QComboBox::currentIndexChanged, this, [this] { Geaendert(F::Schuh); });

    // The derived displays follow the fields they depend on when those are left.
    for (QWidget* feld : {static_cast<QWidget*>(MEdDauer), static_cast<QWidget*>(NumEdKm),
                          static_cast<QWidget*>(NumEdPuls), static_cast<QWidget*>(NumEdGewicht)})
        feld->installEventFilter(this);
    // The free fields are watched too, because FeldVerlassen recomputes pace and Greif points when
    // one is left.
    for (TUlNumEdit* frei : UlNumFrei) frei->installEventFilter(this);
}

// On focus loss, FeldVerlassen recomputes the displays that depend on the field just left.
bool TFormEinheit::eventFilter(QObject* watched, QEvent* e)
{
    // The event is still handed to the base filter, so the field itself processes the focus change
    // as usual.
    if (e->type() == QEvent::FocusOut) FeldVerlassen(watched);
    return TWindowFrame::eventFilter(watched, e);
}

// The menu reuses the tool bar's QAction objects, so enabled state and handlers are shared; exec
// blocks until an entry is chosen or the menu is dismissed.
void TFormEinheit::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu menu(this);
    for (QAction* a :
         {ActNeu, ActLoeschen, ActSuchen, ActStreckeEinfuegen, ActStreckespeichern, ActUmrechner, ActOk, ActAbbrechen})
        menu.addAction(a);
    menu.exec(e->globalPos());
}

}  // namespace pendrix
