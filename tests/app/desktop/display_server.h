#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <memory>

/// A display server of the test program's own, stopped when this object goes: a headless
/// weston (Wayland) or an Xvfb (X11), on a name or number nobody else uses.
class DisplayServer {
public:
    static std::unique_ptr<DisplayServer> StartWeston();
    static std::unique_ptr<DisplayServer> StartXvfb();
    ~DisplayServer();

    /// Whether the server came up; `Failure()` says why not.
    bool Running() const { return failure_.isEmpty(); }
    QString Failure() const { return failure_; }
    /// The variables that lead a Qt program to this server.
    QProcessEnvironment Environment() const { return environment_; }
    /// Sets those variables in this process, for the QApplication still to come.
    void Export() const;

private:
    QProcess process_;
    QTemporaryDir runtime_;
    QProcessEnvironment environment_;
    QString failure_;
};
