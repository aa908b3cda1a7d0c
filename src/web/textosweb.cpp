#include "web/textosweb.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace quenlap {

namespace {

constexpr const char *Contexto = "textosweb";

// Character for character as the pages write them: the pages look them up by their Spanish text.
constexpr const char *Textos[] = {
    // The pages' names.
    QT_TRANSLATE_NOOP("textosweb", "Clasificación"),
    QT_TRANSLATE_NOOP("textosweb", "Marcador"),
    QT_TRANSLATE_NOOP("textosweb", "Monitor"),
    QT_TRANSLATE_NOOP("textosweb", "Reloj"),
    QT_TRANSLATE_NOOP("textosweb", "Rótulo"),
    // The standings' heads.
    QT_TRANSLATE_NOOP("textosweb", "Pos"),
    QT_TRANSLATE_NOOP("textosweb", "N"),
    QT_TRANSLATE_NOOP("textosweb", "Piloto"),
    QT_TRANSLATE_NOOP("textosweb", "V"),
    QT_TRANSLATE_NOOP("textosweb", "Última"),
    QT_TRANSLATE_NOOP("textosweb", "Mejor"),
    QT_TRANSLATE_NOOP("textosweb", "Diff"),
    QT_TRANSLATE_NOOP("textosweb", "Gap"),
    // A race's states.
    QT_TRANSLATE_NOOP("textosweb", "En espera"),
    QT_TRANSLATE_NOOP("textosweb", "En marcha"),
    QT_TRANSLATE_NOOP("textosweb", "Pausa"),
    QT_TRANSLATE_NOOP("textosweb", "Terminada"),
    QT_TRANSLATE_NOOP("textosweb", "Reconectando"),
    // The list of races.
    QT_TRANSLATE_NOOP("textosweb", "Quenlap: carreras abiertas"),
    QT_TRANSLATE_NOOP("textosweb", "Ninguna carrera abierta"),
    QT_TRANSLATE_NOOP("textosweb", "Carrera"),
    QT_TRANSLATE_NOOP("textosweb", "%1 vueltas"),
    // The ticker.
    QT_TRANSLATE_NOOP("textosweb", "Vuelta %1"),
    QT_TRANSLATE_NOOP("textosweb", "Vuelta rápida: %1"),
    QT_TRANSLATE_NOOP("textosweb", "Nuevo líder: %1"),
    // The monitor's strip, as the race window's.
    QT_TRANSLATE_NOOP("textosweb", "TIEMPO"),
    QT_TRANSLATE_NOOP("textosweb", "VUELTAS"),
    QT_TRANSLATE_NOOP("textosweb", "Entrenamiento"),
};

} // namespace

QByteArray ScriptTextosWeb()
{
    QJsonObject textos;
    for (const char *texto : Textos)
        textos.insert(QString::fromUtf8(texto), QCoreApplication::translate(Contexto, texto));
    const QJsonObject todo{
        // Each catalogue names its own language, so a catalogue the user adds names its own.
        {QStringLiteral("lang"),
         QCoreApplication::translate("textosweb", "es",
                                     "the language of the web pages, as HTML names it")},
        {QStringLiteral("texts"), textos},
    };
    return "\"use strict\";\n// The pages' texts in the viewer's language.\nconst QuenlapTexts = " +
           QJsonDocument(todo).toJson(QJsonDocument::Compact) + ";\n";
}

} // namespace quenlap
