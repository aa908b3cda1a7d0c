/*
 * A list model for the log page's lines. Each line keeps its text and its colour; views get the
 * text, the colour converted for Qt, and the raw colour through ColorRole. LeerLineas parses a log
 * text into such lines, Anadir appends them in batches with a single insert notification, and
 * TextoLineas joins lines back into text, either all of them or those of one competitor.
 */
#include "racewindow/modelolog.h"

#include "displays/colorqt.h"
#include "model/textocarrera.h"

#include <QColor>

namespace quenlap {

namespace {

// The colour of a line's first letter "A" to "F". The list is black, so "A" is light grey
// rather than the window's text colour, which would be black on black.
constexpr TColor ColoresLetra[] = {Colores::clSilver, Colores::clBlue,   Colores::clLime,
                                   Colores::clRed,    Colores::clYellow, Colores::clPurple};

} // namespace

TModeloLog::TModeloLog(QObject *parent) : QAbstractListModel(parent) {}

int TModeloLog::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(lineas.size());
}

QVariant TModeloLog::data(const QModelIndex &index, int role) const
{
    // Rows outside the list give an empty value.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const LineaLog &linea = lineas[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return linea.texto;
    case Qt::ForegroundRole:
        return ColorQt(linea.color);
    case ColorRole:
        return linea.color;
    default:
        return {};
    }
}

void TModeloLog::Limpiar()
{
    beginResetModel();
    lineas.clear();
    endResetModel();
}

void TModeloLog::Anadir(const QString &texto, TColor color)
{
    Anadir(std::vector<LineaLog>{{texto, color}});
}

void TModeloLog::Anadir(const std::vector<LineaLog> &nuevas)
{
    // An empty batch returns early; otherwise beginInsertRows would get a last row below the
    // first.
    if (nuevas.empty())
        return;
    beginInsertRows({}, rowCount(), rowCount() + int(nuevas.size()) - 1);
    lineas.insert(lineas.end(), nuevas.begin(), nuevas.end());
    endInsertRows();
}

std::vector<LineaLog> TModeloLog::LeerLineas(QStringView texto)
{
    std::vector<LineaLog> leidas;
    TColor anterior = Colores::clBtnFace;
    for (QStringView linea : DividirLineas(texto)) {
        if (linea.isEmpty())
            continue;
        const char16_t letra = linea.front().unicode();
        // A first character below 'A', such as a digit or a space, keeps the whole line and makes
        // it white. From 'A' to 'F' the letter is dropped and picks a colour by its offset: 'C'
        // gives index 2, which is clLime. Any higher letter is also dropped, and the line keeps
        // the previous line's colour.
        if (letra < u'A') {
            leidas.push_back({linea.toString(), Colores::clWhite});
        } else {
            const TColor color = letra <= u'F' ? ColoresLetra[letra - u'A'] : anterior;
            leidas.push_back({linea.sliced(1).toString(), color});
        }
        anterior = leidas.back().color;
    }
    return leidas;
}

QString TModeloLog::CocheDeLinea(const QString &Linea)
{
    // mid(13, 2) takes the characters at 0-based positions 13 and 14. A shorter line gives a
    // shorter or empty string.
    return Linea.mid(13, 2).trimmed();
}

QString TModeloLog::TextoLineas(const QString &Clave) const
{
    QString texto;
    for (const LineaLog &linea : lineas) {
        // An empty Clave matches every line.
        if (Clave.isEmpty() || CocheDeLinea(linea.texto) == Clave)
            texto += linea.texto + QStringLiteral("\r\n");
    }
    return texto;
}

} // namespace quenlap
