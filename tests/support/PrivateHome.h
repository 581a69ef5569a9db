#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <optional>

// Puts the home folder, and with it the desktop's trash ($XDG_DATA_HOME/Trash), in a folder of
// the test's own for as long as it lives, so that the lists tests delete never reach the user's
// trash. Files are trashed within their own file system, so home should lie beside them.
class PrivateHome
{
public:
    explicit PrivateHome(const QString &home)
        : m_dataFolder(QDir(home).filePath(QStringLiteral(".local/share")))
    {
        QDir().mkpath(m_dataFolder);
        set("HOME", home);
        set("XDG_DATA_HOME", m_dataFolder);
    }
    ~PrivateHome()
    {
        for (const Saved &saved : m_saved) {
            if (saved.value)
                qputenv(saved.name, *saved.value);
            else
                qunsetenv(saved.name);
        }
    }
    PrivateHome(const PrivateHome &) = delete;
    PrivateHome &operator=(const PrivateHome &) = delete;

    QString dataFolder() const { return m_dataFolder; }
    // Where a trashed file lies, and the note beside it that says where it came from.
    QString trashedFile(const QString &name) const
    {
        return m_dataFolder + QStringLiteral("/Trash/files/") + name;
    }
    QString trashInfo(const QString &name) const
    {
        return m_dataFolder + QStringLiteral("/Trash/info/") + name + QStringLiteral(".trashinfo");
    }

private:
    struct Saved
    {
        QByteArray name;
        std::optional<QByteArray> value;
    };
    void set(const char *name, const QString &value)
    {
        m_saved.append({name, qEnvironmentVariableIsSet(name)
                                  ? std::optional<QByteArray>(qgetenv(name))
                                  : std::nullopt});
        qputenv(name, QFile::encodeName(value));
    }

    QString m_dataFolder;
    QList<Saved> m_saved;
};
