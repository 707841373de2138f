#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>

// A small tmpfs of its own, mounted for one test and unmounted after it, so
// that a write can meet a really full disk. Needs root (the tests run as
// root); `mounted()` says whether it worked.
class SmallDisk
{
public:
    explicit SmallDisk(int kib)
    {
        const QByteArray options = "size=" + QByteArray::number(kib) + "k";
        m_mounted = folder.isValid() && ::mount("tmpfs", QFile::encodeName(folder.path()), "tmpfs",
                                                0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(folder.path()), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return folder.path(); }

    // Fills what is left with one file; true once a write was refused for
    // lack of space.
    bool fill() const
    {
        QFile filler(folder.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(512, 'x');
        for (int i = 0; i < 1 << 16; ++i) {
            if (filler.write(block) != block.size() || !filler.flush())
                return true;
        }
        return false;
    }

private:
    QTemporaryDir folder;
    bool m_mounted = false;
};
