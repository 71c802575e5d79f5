/*
 * Builds the about dialog. Its header row holds the optional application icon and the program
 * name, version and date as rich text. Below it the fixed notice sits in a read-only text area,
 * followed by a single OK button that accepts. The frame setup supplies title, help context and
 * default size, and the window is then fixed at the size it has.
 */
#include "shell/gui/about_box.h"

#include "shell/gui/builtin_picture.h"
#include "shell/gui/qt_text.h"
#include "shell/main_commands.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pendrix {

// Windows-1252 text with CR LF paragraph breaks. Literals are split after some hex escapes, as in
// "Lauftageb\xfc" "cher" and "Sch\xe4" "den", because a hex escape in C++ would otherwise also
// take the following c, d or e as hex digits.
const char* const kHinweistext =
    "Pendrix ist Freeware. Sie d\xfcrfen das Programm kostenlos benutzen, kopieren und an andere " "weitergeben, solange es vollst\xe4ndig und unver\xe4ndert bleibt und Sie kein Geld daf\xfcr " "verlangen.\r\n\r\n" "Ihre Lauftageb\xfc" "cher geh\xf6ren Ihnen: Das Programm speichert sie als einfache Textdateien " "auf Ihrem Rechner und sendet nichts an andere.\r\n\r\n" "Haftungsausschluss: Das Programm wurde mit Sorgfalt geschrieben und getestet, wird aber ohne " "jede Gew\xe4hrleistung zur Verf\xfcgung gestellt. Der Autor haftet nicht f\xfcr Sch\xe4" "den, " "die durch die Benutzung oder die Unbrauchbarkeit des Programms entstehen, insbesondere nicht " "f\xfcr verlorene Daten. Legen Sie von wichtigen Daten regelm\xe4\xdfig Sicherungskopien an.\r\n\r\n" "Die angezeigten Prognosen, Greifpunkte und Pulswerte sind Rechenwerte und ersetzen keine " "\xe4rztliche oder trainingswissenschaftliche Beratung.";

TAboutBox::TAboutBox(const TUeberInfo& info, QWidget* parent) : TWindowFrame(parent)
{
    auto* kopf = new QHBoxLayout;
    if (info.MitSymbol) {
        auto* symbol = new QLabel(this);
        // The icon is painted at 64 pixels from code, the same figure as the application icon.
        symbol->setPixmap(QPixmap::fromImage(AnwendungsSymbolBild(64)));
        kopf->addWidget(symbol, 0, Qt::AlignTop);
    }
    auto* name = new QLabel(this);
    name->setObjectName(QStringLiteral("LblProgramm"));
    // Each value is HTML-escaped before it goes into the rich-text label, so a "<" or "&" in a
    // name or version shows as typed.
    name->setText(QStringLiteral("<b style=\"font-size:large\">%1</b><br>Version %2<br>%3")
                      .arg(ToQString(info.ProgrammName).toHtmlEscaped(), ToQString(info.Version).toHtmlEscaped(),
                           ToQString(info.VersionsDatum).toHtmlEscaped()));
    kopf->addWidget(name, 1);

    auto* hinweis = new QPlainTextEdit(this);
    hinweis->setObjectName(QStringLiteral("MemoHinweis"));
    hinweis->setReadOnly(true);
    // ToQStringLf converts the Windows-1252 text with its CR LF breaks for the plain text area.
    hinweis->setPlainText(ToQStringLf(kHinweistext));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(hinweis, 1);
    layout->addWidget(buttons);

    SetUpFrame({.Title = info.Titel.c_str(), .HelpContext = HilfeKontextHauptfenster, .DefaultSize = {440, 340}},
               nullptr);
    // Fixes the dialog at whatever size it has after SetUpFrame, so it cannot be resized.
    setFixedSize(size());
}

}  // namespace pendrix
