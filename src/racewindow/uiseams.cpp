/*
 * Places message boxes and file dialogs behind static functions whose answers can be given in
 * advance. The state lives in two function-local statics: one holds a queue of answers, a standing
 * answer, the texts shown and a one-shot hook for the boxes; the other holds an optional list of
 * file names for the dialogs. show checks them in this order: hook, record the text, queued
 * answer, standing answer, real box. The dialogs use a preset list once, and otherwise run a real
 * QFileDialog with the filter rewritten by platformFilter.
 */
#include "racewindow/uiseams.h"

#include <QApplication>
#include <QFileDialog>
#include <QQueue>
#include <QRegularExpression>

namespace quenlap::ui {

namespace {

// Shared by every MessageBox call for the life of the process.
struct MessageBoxState
{
    QQueue<QMessageBox::StandardButton> answers;
    std::optional<QMessageBox::StandardButton> answerAll;
    QStringList shown;
    std::function<void()> beforeShow;
};

MessageBoxState &boxState()
{
    static MessageBoxState state;
    return state;
}

std::optional<QStringList> &nextFiles()
{
    static std::optional<QStringList> files;
    return files;
}

} // namespace

QMessageBox::StandardButton MessageBox::error(QWidget *parent, const QString &text)
{
    return show(parent, QMessageBox::Critical, text);
}

QMessageBox::StandardButton MessageBox::warning(QWidget *parent, const QString &text)
{
    return show(parent, QMessageBox::Warning, text);
}

QMessageBox::StandardButton MessageBox::show(QWidget *parent, QMessageBox::Icon icon,
                                             const QString &text,
                                             QMessageBox::StandardButtons buttons)
{
    MessageBoxState &state = boxState();
    if (state.beforeShow)
        std::exchange(state.beforeShow, {})();
    // The text is recorded whether the box is answered from the queue, by the standing answer or
    // by the user.
    state.shown.append(text);
    // Queued answers come before the standing one, and each is used once.
    if (!state.answers.isEmpty())
        return state.answers.dequeue();
    if (state.answerAll)
        return *state.answerAll;
    QMessageBox box(icon, QApplication::applicationName(), text, buttons, parent);
    // The box's title is the application name, and exec's result is taken as the button pressed.
    return QMessageBox::StandardButton(box.exec());
}

void MessageBox::setNextAnswer(QMessageBox::StandardButton answer)
{
    boxState().answers.enqueue(answer);
}

void MessageBox::setAnswerAll(std::optional<QMessageBox::StandardButton> answer)
{
    boxState().answerAll = answer;
}

QStringList MessageBox::takeShownTexts()
{
    return std::exchange(boxState().shown, {});
}

void MessageBox::setBeforeShow(std::function<void()> hook)
{
    boxState().beforeShow = std::move(hook);
}

QStringList FileDialog::getOpenFileNames(QWidget *parent, const QString &caption,
                                         const QString &filter, const QString &defaultSuffix)
{
    // The preset list is taken and cleared in one step, so only the next dialog uses it; an empty
    // preset list comes back empty, as a cancel would.
    if (std::optional<QStringList> files = std::exchange(nextFiles(), std::nullopt))
        return *files;
    QFileDialog dialog(parent, caption, QString(), platformFilter(filter));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString FileDialog::getSaveFileName(QWidget *parent, const QString &caption, const QString &filter,
                                    const QString &defaultSuffix)
{
    // value(0) gives an empty name for an empty preset list, which reads as a cancel.
    if (std::optional<QStringList> files = std::exchange(nextFiles(), std::nullopt))
        return files->value(0);
    QFileDialog dialog(parent, caption, QString(), platformFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

void FileDialog::setNextFileNames(const QStringList &files)
{
    nextFiles() = files;
}

QString FileDialog::platformFilter(const QString &filter)
{
    // Matches "description (patterns)" with the parenthesised part at the end: group 1 is the
    // description and group 2 the patterns.
    static const QRegularExpression entry(QStringLiteral("^(.*)\\(([^()]*)\\)$"));
    QStringList entries = filter.split(QStringLiteral(";;"));
    for (QString &text : entries) {
        const QRegularExpressionMatch match = entry.match(text);
        // Entries of any other shape are passed through unchanged.
        if (!match.hasMatch())
            continue;
        QStringList patterns = match.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!patterns.contains(QStringLiteral("*.*")))
            continue;
        // Only the first "*.*" is replaced: "Datos (*.txt *.*)" becomes "Datos (*.txt *)".
        patterns.replace(patterns.indexOf(QStringLiteral("*.*")), QStringLiteral("*"));
        // Rebuilt with single spaces, since the split dropped empty parts.
        text = match.captured(1) + QLatin1Char('(') + patterns.join(QLatin1Char(' ')) +
               QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace quenlap::ui
