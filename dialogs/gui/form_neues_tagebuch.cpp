/*
 * Implements "Neues Tagebuch anlegen": a confirmation window describing the diary in memory,
 * followed by the replacement itself. NeuesTagebuchOeffnen shows the window and, only after
 * BtnNeu, empties the document and opens the person window on it.
 */
#include "dialogs/gui/form_neues_tagebuch.h"

#include "dialogs/gui/form_person.h"
#include "dialogs/person_data.h"
#include "shell/app_context.h"
#include "shell/gui/qt_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pendrix {

namespace {

constexpr const char* kHinweis =
    "Wenn Sie ein neues Lauftagebuch anlegen, wird ein etwa vorhandenes Lauftagebuch aus dem Speicher gel\xf6scht. " "Speichern Sie daher ein vorhandenes Lauftagebuch vorher auf Festplatte ab (Datei|Speichern), wenn Sie die " "Daten noch brauchen.";

}  // namespace

TFormNeuesTagebuch::TFormNeuesTagebuch(const TLauftagebuch& tagebuch, QWidget* parent) : TWindowFrame(parent)
{
    LblHinweis = new QLabel(ToQString(kHinweis), this);
    LblHinweis->setWordWrap(true);
    // The description of the current diary comes from NeuesTagebuchText; plain text keeps any
    // characters in it from being read as markup.
    Lblvorhanden = new QLabel(ToQStringLf(NeuesTagebuchText(tagebuch)), this);
    Lblvorhanden->setTextFormat(Qt::PlainText);
    LblHinweis->setTextFormat(Qt::PlainText);
    BtnNeu = new QPushButton(ToQString("Neues Lauftagebuch anlegen"), this);
    // Return confirms the new diary; Escape and Abbrechen reject it.
    BtnNeu->setDefault(true);
    BtnAbbrechen = new QPushButton(ToQString("Abbrechen"), this);
    BtnAbbrechen->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(BtnNeu, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BtnNeu);
    knoepfe->addStretch(1);
    knoepfe->addWidget(BtnAbbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblHinweis);
    layout->addSpacing(8);
    layout->addWidget(Lblvorhanden);
    layout->addStretch(1);
    layout->addLayout(knoepfe);

    SetUpFrame({.Title = "Neues Tagebuch anlegen", .HelpContext = kHilfeNeuesTagebuch, .DefaultSize = {440, 240}},
               nullptr);
}

TFormNeuesTagebuch::~TFormNeuesTagebuch() = default;

void NeuesTagebuchOeffnen(TAppContext& ctx, QWidget* parent)
{
    {
        // The form lives in its own block, so the window is closed and destroyed before the diary
        // is replaced.
        TFormNeuesTagebuch form(ctx.Tagebuch(), parent);
        if (form.exec() != QDialog::Accepted) return;
    }
    // Only a confirmed window reaches this point.
    NeuesTagebuchAnlegen(ctx.Dokument);
    // The person window opens on the new, empty diary.
    PersonBearbeiten(ctx, parent);
}

}  // namespace pendrix
