/*
 * Tests FindDataFile in a temporary tree where usr/bin stands for the program's folder and
 * usr/share/quelvane for its installed data. The file beside the program comes before the
 * installed one. A missing file resolves to the path beside the program, and an absolute name is
 * returned unchanged.
 */
#include "adapters/data_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
/// A package-like tree: usr/bin for the program, usr/share/quelvane for its data.
class DataFileTest : public testing::Test {
protected:
    // Each test gets a fresh temporary tree, removed afterwards, so files touched by one test
    // never reach another.
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkpath("usr/bin"));
        ASSERT_TRUE(QDir(root_.path()).mkpath("usr/share/quelvane"));
    }
    QString Path(const QString& relative) const { return root_.filePath(relative); }
    void Touch(const QString& relative) const {
        // Opening the file write-only creates it empty; it is closed when the QFile goes out of
        // scope.
        QFile file(Path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The program's folder is always usr/bin of the temporary tree.
    QString Find(const QString& name) const { return FindDataFile(Path("usr/bin"), name); }

private:
    QTemporaryDir root_;
};

TEST_F(DataFileTest, TheFileBesideTheProgramComesFirstThenTheInstalledDataFolder) {
    Touch("usr/share/quelvane/quelvane.mid");
    EXPECT_EQ(Find("quelvane.mid"), Path("usr/share/quelvane/quelvane.mid"));
    // The installed copy stays in place, so this checks that the file beside the program wins when
    // both exist.
    Touch("usr/bin/quelvane.mid");
    EXPECT_EQ(Find("quelvane.mid"), Path("usr/bin/quelvane.mid"));
}

TEST_F(DataFileTest, AMissingFileIsLookedForBesideTheProgramAndAnAbsoluteNameIsKept) {
    // With neither file present, the answer is still a path, the one beside the program.
    EXPECT_EQ(Find("quelvane.mid"), Path("usr/bin/quelvane.mid"));
    EXPECT_EQ(Find("/elsewhere/tune.mid"), "/elsewhere/tune.mid");
}
}  // namespace
