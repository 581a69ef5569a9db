/*
 * Both choosing commands go through choose, which offers the last chosen path, or the start folder
 * while nothing has been chosen yet. Each non-empty answer is remembered, so the next command
 * offers it again.
 */
#include "gui/lists/ListFileDialog.h"

#include "core/common/UserDialogs.h"
#include "core/lists/FileSystem.h"

QString ListFileDialog::chooseToSave()
{
    return choose(true);
}

QString ListFileDialog::chooseToOpen()
{
    return choose(false);
}

QString ListFileDialog::withDefaultSuffix(const QString &path)
{
    return FileSystem::withSuffix(path, defaultSuffix());
}

QString ListFileDialog::choose(bool save)
{
    FileDialogRequest request;
    request.mode = save ? FileDialogRequest::Mode::Save : FileDialogRequest::Mode::Open;
    request.title = m_title;
    request.filter = filter();
    request.defaultSuffix = defaultSuffix();
    request.initialPath = m_lastPath.isEmpty() ? m_startFolder : m_lastPath;
    // The system's dialog adds the suffix itself; other ports hand back the name as typed.
    const QString path = withDefaultSuffix(m_dialogs.chooseFile(request));
    // A cancel keeps the previous path.
    if (!path.isEmpty())
        m_lastPath = path;
    return path;
}
