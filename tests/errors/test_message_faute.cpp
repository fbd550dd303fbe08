// The texts of fault messages: a file fault ends its "Cause : " line with the path concerned.
#include <gtest/gtest.h>

#include <string_view>

#include "base/Windows1252.h"
#include "errors/Message_Faute.h"

namespace orvalis {
namespace {

// Runs a table of faults through the two message composers and compares whole texts, so a change
// in spacing, in a CR or in the order of the parts shows up. The path follows the description only
// when the fault is a file fault that carries one: 61 without a path ends at "Disque plein", and 6
// stays bare even after sur_chemin.
TEST(Message_Faute, AFileFaultNamesItsPathAndNoOtherFaultDoes) {
  const std::string_view enr = "T1,234.56";
  const struct {
    // Built in the table itself, so number, description and path are fixed before either composer
    // reads them.
    Faute faute;
    // Both texts are expected in Windows-1252. The path with \xE9 is appended outside en_1252
    // because its bytes are already in that encoding.
    std::string execution, procedure;
  } cas[] = {
      {Faute_fichier(Chemin_introuvable, "C:\\TEMP\\New_Cpte01.QIF"),
       en_1252("L’erreur n°  76 a été provoquée. \rCause : Chemin d'accès introuvable : C:\\TEMP\\New_Cpte01.QIF"),
       en_1252("L’erreur n°  76 a été provoquée par la procédure P sur l 'enregistrement :\r-> T1,234.56\r"
               "Cause : Chemin d'accès introuvable : C:\\TEMP\\New_Cpte01.QIF")},
      {Faute_fichier(Permission_refusee, "/tmp/\xE9t\xE9/CR_Orvalis.WRI"),
       en_1252("L’erreur n°  70 a été provoquée. \rCause : Permission refusée : /tmp/") + "\xE9t\xE9/CR_Orvalis.WRI",
       en_1252("L’erreur n°  70 a été provoquée par la procédure P sur l 'enregistrement :\r-> T1,234.56\r"
               "Cause : Permission refusée : /tmp/") +
           "\xE9t\xE9/CR_Orvalis.WRI"},
      // A file fault whose path is not known, and faults of no file, keep the description alone.
      {Faute(Disque_plein, true), en_1252("L’erreur n°  61 a été provoquée. \rCause : Disque plein"),
       en_1252(
           "L’erreur n°  61 a été provoquée par la procédure P sur l 'enregistrement :\r-> T1,234.56\rCause : Disque "
           "plein")},
      {Faute(Depassement_capacite).sur_chemin("ignored"),
       en_1252("L’erreur n°  6 a été provoquée. \rCause : Dépassement de capacité"),
       en_1252("L’erreur n°  6 a été provoquée par la procédure P sur l 'enregistrement :\r-> T1,234.56\rCause : "
               "Dépassement de capacité")},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Message_faute_execution(c.faute), c.execution);
    // The line goes by address, since a null pointer stands for no line at all.
    EXPECT_EQ(Message_faute_procedure(c.faute, "P", &enr), c.procedure);
  }
}

}  // namespace
}  // namespace orvalis
