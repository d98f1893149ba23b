#pragma once

#include <QString>

// Where the program finds the files it ships and keeps the files it writes by itself.
// A build folder or a copied folder holds everything next to the executable; an installed
// program's folder is read-only and its shipped files lie in the shared data folder beside it.
class program_paths {
public:
    explicit program_paths(const QString& program_folder);

    const QString& program_folder() const { return program_folder_; }

    // A shipped file next to the executable, else in the shared data folder; the path next to
    // the executable when neither holds it.
    QString shipped_file(const QString& name) const;

    // A file the program writes by itself: in its own folder when writable, else in the
    // user's data folder. Reading and writing go to the same place.
    QString own_file(const QString& name) const;
    // The same path, with the user's data folder created when that is where it goes.
    QString own_file_for_writing(const QString& name) const;

    // The catalogue a started program reads: its own, else the shipped one.
    QString startup_catalogue() const;

    // Where the open and save dialogs start: the program's folder when it is writable, else
    // the documents folder.
    QString dialog_folder() const;
    // The user's documents folder, the home folder when there is none: a dialog started in a
    // folder that does not exist would offer the folder's name as the file name.
    static QString documents_folder();

private:
    bool program_folder_writable() const;
    QString own_folder() const;

    QString program_folder_;
};
