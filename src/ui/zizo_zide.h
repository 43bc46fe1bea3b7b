// The main window: the three starter slots side by side, each in a frame with
// its species field, level field, picture and species name, and the commands
// Load, Save, Cancel, Exit and About.
//
// The window keeps no logic of its own beyond remembering the loaded file:
// reading, checking and writing the image are the library's.

#ifndef TAVIRN_UI_ZIZO_ZIDE_H_
#define TAVIRN_UI_ZIZO_ZIDE_H_

#include <QMainWindow>
#include <QString>
#include <array>
#include <optional>

#include "edit/field_text.h"
#include "edit/image_summary.h"
#include "edit/save_plan.h"
#include "edit/species_names.h"
#include "game/pictures/front_picture.h"
#include "image/starter_error.h"
#include "ui/status_line.h"

class QAction;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace tavirn {

class ZizoZide : public QMainWindow {
  Q_OBJECT

 public:
  explicit ZizoZide(QWidget* parent = nullptr);

  // Loads `path` as if it had been chosen with File > Load: on failure a
  // message explains why and nothing in the window changes.
  bool LoadFile(const QString& path);

  // Loads the first of the files named on the command line and notes in the
  // status line that the rest were ignored.
  void OpenAtStart(const QStringList& files);

  // Places the window in the centre of its screen.
  void CenterOnScreen();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private Q_SLOTS:
  void Load();
  void Save();
  void SavePatch();
  void ShowAbout();
  void FieldEdited();

 private:
  void CreateControls();
  void CreateMenus();
  void SetTabOrder();
  QGroupBox* CreateFrame(const char* name, const char* caption, int left);
  QLabel* CreateLabel(QWidget* frame, const char* name, const char* caption, QRect geometry);
  QLineEdit* CreateField(QWidget* frame, const char* name, QRect geometry);
  // Shows `resource` until an image is loaded; `drawn` names what it shows.
  QLabel* CreatePicture(QWidget* frame, const char* name, const char* resource, const char* drawn);
  QLabel* CreateSpeciesName(QWidget* frame, const char* name);
  QPushButton* CreateButton(const char* name, const char* caption, int left);

  StarterTexts CurrentTexts() const;
  void ShowTexts(const StarterTexts& texts);
  void FocusField(const FieldRef& field);
  // Shows a refused save's message, moving the focus to the first bad field.
  void ShowSaveError(const StarterError& error);
  // The checks Save! and Save as patch share: the texts first, then, for an
  // image whose starters were not found, the user's agreement to a save or
  // a patch. The options to save with, or nothing.
  std::optional<SaveOptions> PrepareSave(const StarterTexts& texts, bool patch);
  bool ConfirmWriteWhereNotFound(bool patch);
  // The file dialogs, made when first needed.
  QFileDialog* OpenDialog();
  QFileDialog* PatchDialog();
  void UpdateSpeciesNames();
  void FitSpeciesName(QLabel* label);
  // The picture of the species typed in `slot`, from the loaded image.
  void ShowPicture(std::size_t slot);
  void ShowImageFacts(const ImageSummary& summary);
  void UpdateStatus();
  void FitStatusLine();

  // Controls, named as the window's objects are named.
  QWidget* Form = nullptr;    // Holds the client area and the status line.
  QWidget* Client = nullptr;  // The fixed form of the window's controls.
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QGroupBox* Frame3 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLineEdit* Text2 = nullptr;
  QLineEdit* Text3 = nullptr;
  QLineEdit* Text4 = nullptr;
  QLineEdit* Text5 = nullptr;
  QLineEdit* Text6 = nullptr;
  QLabel* Picture1 = nullptr;
  QLabel* Picture2 = nullptr;
  QLabel* Picture3 = nullptr;
  QLabel* SpeciesName1 = nullptr;
  QLabel* SpeciesName2 = nullptr;
  QLabel* SpeciesName3 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QLabel* StatusLine = nullptr;
  QFileDialog* CommonDialog1 = nullptr;  // Made on the first Load.
  QFileDialog* PatchDialog1 = nullptr;   // Made on the first Save as patch.
  QMenu* MenuFile = nullptr;
  QAction* MenuFileLoad = nullptr;
  QAction* MenuFileSavePatch = nullptr;
  QAction* MenuFileUpdateLab = nullptr;
  QAction* MenuFileUpdateRival = nullptr;
  QAction* MenuFileExit = nullptr;
  QAction* MenuAbout = nullptr;

  // The fields of each slot, in slot order, bound by the slot table's names.
  std::array<QLineEdit*, kSlotCount> species_fields_{};
  std::array<QLineEdit*, kSlotCount> level_fields_{};
  std::array<QLabel*, kSlotCount> species_names_{};
  std::array<QLabel*, kSlotCount> pictures_{};

  // The path of the loaded image; set only by a load that succeeded.
  QString CurrentFile;
  // The texts as last loaded or saved, to tell whether there are edits.
  std::optional<StarterTexts> stored_texts_;
  // Where the loaded image keeps its starters, as the load found them.
  StarterPlaces places_;
  // The species names of the loaded image, in its own language if it has them.
  SpeciesNames names_;
  // The pictures of the loaded image, each read when first shown.
  FrontPictures pictures_of_image_;
  StatusFacts status_;
};

}  // namespace tavirn

#endif  // TAVIRN_UI_ZIZO_ZIDE_H_
