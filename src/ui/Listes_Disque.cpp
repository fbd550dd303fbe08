/*
 * Fills the three lists from the disk and turns a user's choice into a signal. Each list keeps its
 * own state, a vector of volumes, an open path, or a path with a pattern, and its relire()
 * rebuilds the rows from that state. None of them calls another, so a folder chosen in one has to
 * be handed to the next from outside. Rows of the drive list are matched to volumes by index
 * alone, so both must be refilled together.
 */
#include "ui/Listes_Disque.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>

#include "base/Faute.h"
#include "platform/qt/Texte_Qt.h"

namespace orvalis {

std::optional<std::string> chemin_1252(const QString& dossier) {
  return texte_1252(QDir::toNativeSeparators(dossier));
}

// Drives.

Liste_Unites::Liste_Unites(Volumes& volumes, QWidget* parent) : QComboBox(parent), volumes_(volumes) {
  relire();
  // activated comes only from the user's choice, even of the same entry again; setCurrentIndex()
  // in the code does not raise it.
  connect(this, &QComboBox::activated, this, [this](int) { emit uniteChoisie(); });
}

void Liste_Unites::relire() {
  // Read before liste_ is replaced, because racine() looks up the old index in it.
  const QString avant = racine();
  const QSignalBlocker blocage(this);
  liste_ = volumes_.lister();
  clear();
  for (const Volume& v : liste_) addItem(texte_qt(v.texte));
  // When the former volume is gone, the first entry stays chosen, as filling an empty combo box
  // selects it.
  for (size_t k = 0; k < liste_.size(); ++k)
    if (texte_qt(liste_[k].racine) == avant) setCurrentIndex(static_cast<int>(k));
}

void Liste_Unites::montrer_unite_de(const QString& dossier) {
  const QString cible = QDir::cleanPath(dossier);
  int meilleur = -1;
  qsizetype longueur = -1;
  for (size_t k = 0; k < liste_.size(); ++k) {
    const QString r = QDir::cleanPath(texte_qt(liste_[k].racine));
    // The added "/" keeps "/media/usb" from claiming "/media/usb2". With roots "/" and
    // "/media/usb", the folder "/media/usb/x" lies in both, and length 10 beats 1.
    const bool contient = cible == r || cible.startsWith(r.endsWith('/') ? r : r + '/');
    if (contient && r.size() > longueur) {
      meilleur = static_cast<int>(k);
      longueur = r.size();
    }
  }
  const QSignalBlocker blocage(this);
  if (meilleur >= 0) setCurrentIndex(meilleur);
}

QString Liste_Unites::racine() const {
  const int k = currentIndex();
  // The index is -1 when no volume is listed.
  if (k < 0 || static_cast<size_t>(k) >= liste_.size()) return {};
  return texte_qt(liste_[static_cast<size_t>(k)].racine);
}

std::string Liste_Unites::nom() const {
  const int k = currentIndex();
  if (k < 0 || static_cast<size_t>(k) >= liste_.size()) return {};
  return liste_[static_cast<size_t>(k)].nom;
}

int32_t Liste_Unites::ouvrir() {
  const int k = currentIndex();
  if (k < 0 || static_cast<size_t>(k) >= liste_.size()) return Peripherique_indisponible;
  // Only a Faute becomes a number; other exceptions pass through to the caller.
  try {
    volumes_.ouvrir(liste_[static_cast<size_t>(k)]);
    return 0;
  } catch (const Faute& f) {
    return f.numero();
  }
}

// Folders.

namespace {
constexpr int Role_Chemin = Qt::UserRole;
}

Liste_Dossiers::Liste_Dossiers(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemDoubleClicked, this, &Liste_Dossiers::ouvrir_element);
}

bool Liste_Dossiers::ouvrir(const QString& dossier) {
  const QFileInfo info(dossier);
  if (!info.isDir() || !info.isReadable()) return false;
  // One spelling for each path, so that "/a/b/" and "/a/b" count as the same folder in the
  // comparison below.
  const QString nouveau = QDir::cleanPath(info.absoluteFilePath());
  const bool change = nouveau != chemin_;
  chemin_ = nouveau;
  // Before the signals, so that their receivers find the list already up to date.
  relire();
  if (change)
    emit cheminChange(chemin_);
  else
    emit rouvert();
  return true;
}

void Liste_Dossiers::relire() {
  clear();
  const QIcon ouvert = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon ferme = style()->standardIcon(QStyle::SP_DirClosedIcon);
  // The parents, from the top folder down to the open one.
  QStringList parents;
  // For "/home/a" this gives "/", "/home", "/home/a"; it also stops where cdUp() fails.
  for (QDir d(chemin_);;) {
    parents.prepend(d.absolutePath());
    if (d.isRoot() || !d.cdUp()) break;
  }
  qsizetype niveau = 0;
  for (const QString& p : parents) {
    // A root has no file name, so its whole path is shown.
    const QString nom = QDir(p).isRoot() ? QDir::toNativeSeparators(p) : QFileInfo(p).fileName();
    auto* element = new QListWidgetItem(ouvert, QString(niveau * 2, ' ') + nom, this);
    // The shown text is indented by two spaces a level, so the path is kept apart from it.
    element->setData(Role_Chemin, p);
    ++niveau;
  }
  // Taken before the subfolders are added, while the last row is still the open folder.
  QListWidgetItem* courant = count() > 0 ? item(count() - 1) : nullptr;
  const QStringList sous = QDir(chemin_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& s : sous) {
    auto* element = new QListWidgetItem(ferme, QString(niveau * 2, ' ') + s, this);
    element->setData(Role_Chemin, QDir(chemin_).filePath(s));
  }
  if (courant != nullptr) setCurrentItem(courant);
}

void Liste_Dossiers::ouvrir_element(QListWidgetItem* element) {
  // toString() yields a separate string, which outlives the item that clear() deletes during
  // ouvrir().
  if (element != nullptr) ouvrir(element->data(Role_Chemin).toString());
}

void Liste_Dossiers::keyPressEvent(QKeyEvent* evenement) {
  if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) {
    ouvrir_element(currentItem());
    return;
  }
  QListWidget::keyPressEvent(evenement);
}

// Files.

Liste_Fichiers::Liste_Fichiers(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { emit fichierDoubleClique(); });
}

void Liste_Fichiers::changer_chemin(const QString& dossier) {
  chemin_ = dossier;
  relire();
}

void Liste_Fichiers::changer_motif(const QString& motif) {
  motif_ = motif;
  relire();
}

QString Liste_Fichiers::fichier() const {
  const QListWidgetItem* element = currentItem();
  // An item can be current without being selected, and then no file counts as chosen.
  return element != nullptr && element->isSelected() ? element->text() : QString();
}

void Liste_Fichiers::relire() {
  const QString choisi = fichier();
  QStringList noms;
  if (!chemin_.isEmpty()) {
    QStringList motifs = QDir::nameFiltersFromString(motif_.trimmed());
    // A pattern such as "*.qif;" leaves an empty piece; if nothing else remains, every file is
    // listed.
    motifs.removeAll(QString());
    if (motifs.isEmpty()) motifs << QStringLiteral("*");
    // Without QDir::CaseSensitive the patterns match regardless of letter case.
    noms = QDir(chemin_).entryList(motifs, QDir::Files, QDir::Name | QDir::IgnoreCase);
  }
  // The same names: the list stays as it is, its selection and its scrolling too.
  bool memes = noms.size() == count();
  // Equal counts, checked first, keep noms[k] within range.
  for (int k = 0; memes && k < count(); ++k) memes = item(k)->text() == noms[k];
  if (memes) return;
  clear();
  addItems(noms);
  // A chosen file that is no longer listed leaves nothing selected, and fichier() then returns an
  // empty name.
  if (!choisi.isEmpty()) {
    const auto trouves = findItems(choisi, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!trouves.isEmpty()) setCurrentItem(trouves.first());
  }
}

}  // namespace orvalis
