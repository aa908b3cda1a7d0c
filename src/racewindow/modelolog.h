#pragma once

#include "base/colors.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

#include <vector>

namespace quenlap {

// One line of a race log as the "Log" page shows it: the text without its colour letter, and
// the colour the letter chose.
struct LineaLog
{
    QString texto;
    TColor color = Colores::clWhite;
};

// The lines of the "Log" page (LBLog). Each line's colour is its ColorRole.
class TModeloLog final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TModeloLog)

public:
    // The line's colour as a TColor (quint32).
    static constexpr int ColorRole = Qt::UserRole + 1;

    explicit TModeloLog(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void Limpiar();
    void Anadir(const QString &texto, TColor color);
    void Anadir(const std::vector<LineaLog> &lineas);
    const std::vector<LineaLog> &Lineas() const { return lineas; }

    // The lines of a log file's text: empty lines skipped, each led by its colour letter ("A" to
    // "F"; below "A" the whole line is white; any other letter keeps the colour of the line
    // before, the button face colour for the first).
    static std::vector<LineaLog> LeerLineas(QStringView texto);
    // The competitor a shown line is about: its characters 14 and 15 trimmed of blanks.
    static QString CocheDeLinea(const QString &Linea);
    // Every line (empty Clave) or those of one competitor, each ended by CR LF.
    QString TextoLineas(const QString &Clave) const;

private:
    std::vector<LineaLog> lineas;
};

} // namespace quenlap
