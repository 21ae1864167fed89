<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>valutor: %1 (see valutor --help)</source>
        <translation>valutor: %1 (δείτε valutor --help)</translation>
    </message>
    <message>
        <source>--to-eur and --to-cyp go one at a time</source>
        <translation>τα --to-eur και --to-cyp δεν δίνονται μαζί</translation>
    </message>
    <message>
        <source>give one rate: --rate=R or --stored-rate</source>
        <translation>δώστε μία μόνο ισοτιμία: --rate=R ή --stored-rate</translation>
    </message>
    <message>
        <source>--decimal is point or comma</source>
        <translation>το --decimal παίρνει point ή comma</translation>
    </message>
    <message>
        <source>--csv needs a column: its number or its name</source>
        <translation>το --csv θέλει μια στήλη: τον αριθμό ή το όνομά της</translation>
    </message>
    <message>
        <source>the separator is &quot;,&quot;, &quot;;&quot; or &quot;tab&quot;</source>
        <translation>το διαχωριστικό είναι &quot;,&quot;, &quot;;&quot; ή &quot;tab&quot;</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>άγνωστη επιλογή &quot;%1&quot;</translation>
    </message>
    <message>
        <source>say which way: --to-eur or --to-cyp</source>
        <translation>δώστε την κατεύθυνση: --to-eur ή --to-cyp</translation>
    </message>
    <message>
        <source>--decimal goes with --document</source>
        <translation>το --decimal δίνεται μόνο μαζί με το --document</translation>
    </message>
    <message>
        <source>--separator and --no-header go with --csv</source>
        <translation>τα --separator και --no-header δίνονται μόνο μαζί με το --csv</translation>
    </message>
    <message>
        <source>--explain does not go with --csv</source>
        <translation>το --explain δεν δίνεται μαζί με το --csv</translation>
    </message>
    <message>
        <source>the rate &quot;%1&quot; is not a positive number</source>
        <translation>η ισοτιμία &quot;%1&quot; δεν είναι θετικός αριθμός</translation>
    </message>
    <message>
        <source>without a header the column is given by its number</source>
        <translation>χωρίς επικεφαλίδα η στήλη δίνεται με τον αριθμό της</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is ambiguous: %2 with --decimal=comma, %3 with --decimal=point</source>
        <translation>το &quot;%1&quot; είναι διφορούμενο: %2 με --decimal=comma, %3 με --decimal=point</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in euro, not in Cyprus pounds</source>
        <translation>το &quot;%1&quot; είναι σε ευρώ, όχι σε λίρες Κύπρου</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in Cyprus pounds, not in euro</source>
        <translation>το &quot;%1&quot; είναι σε λίρες Κύπρου, όχι σε ευρώ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is beyond the range of amounts</source>
        <translation>το &quot;%1&quot; είναι έξω από το εύρος των ποσών</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount</source>
        <translation>το &quot;%1&quot; δεν είναι ποσό</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>γραμμή %1: %2</translation>
    </message>
    <message>
        <source>bytes that are not UTF-8</source>
        <translation>byte που δεν είναι UTF-8</translation>
    </message>
    <message>
        <source>longer than 1 MiB</source>
        <translation>μεγαλύτερη από 1 MiB</translation>
    </message>
    <message>
        <source>cannot read the standard input: %1</source>
        <translation>δεν διαβάζεται η τυπική είσοδος: %1</translation>
    </message>
    <message>
        <source>a record longer than 1 MiB</source>
        <translation>εγγραφή μεγαλύτερη από 1 MiB</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>δεν διαβάζεται το %1: %2</translation>
    </message>
    <message>
        <source>a quoted field never closes</source>
        <translation>ένα πεδίο σε εισαγωγικά δεν κλείνει ποτέ</translation>
    </message>
    <message>
        <source>no field %1 in this record</source>
        <translation>αυτή η εγγραφή δεν έχει πεδίο %1</translation>
    </message>
    <message>
        <source>no column &quot;%1&quot; in the header</source>
        <translation>η επικεφαλίδα δεν έχει στήλη &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot read the rate in the settings file: %1</source>
        <translation>δεν διαβάζεται η ισοτιμία από το αρχείο ρυθμίσεων: %1</translation>
    </message>
    <message>
        <source>cannot write the results: %1</source>
        <translation>δεν γράφονται τα αποτελέσματα: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: at a rate, amounts and results must stay below 10000000000000 (10^13) to keep the cent</source>
        <extracomment>%1 is the amount as given; 10^13 is ten million million.</extracomment>
        <translation>&quot;%1&quot;: με ισοτιμία, ποσά και αποτελέσματα πρέπει να μένουν κάτω από 10000000000000 (10^13) για να κρατούν το λεπτό</translation>
    </message>
    <message>
        <source>the stored rate &quot;%1&quot; is not a positive number; the built-in rate %2 applies</source>
        <extracomment>%1 is the text stored in the settings file, %2 the built-in rate (1.708601).</extracomment>
        <translation>η αποθηκευμένη ισοτιμία &quot;%1&quot; δεν είναι θετικός αριθμός· ισχύει η ενσωματωμένη ισοτιμία %2</translation>
    </message>
    <message>
        <source>no rate is stored in the settings file; the built-in rate %1 applies</source>
        <extracomment>%1 is the built-in rate (1.708601).</extracomment>
        <translation>στο αρχείο ρυθμίσεων δεν είναι αποθηκευμένη ισοτιμία· ισχύει η ενσωματωμένη ισοτιμία %1</translation>
    </message>
    <message>
        <source>convert Cyprus pounds to euro</source>
        <translation>μετατροπή λιρών Κύπρου σε ευρώ</translation>
    </message>
    <message>
        <source>convert euro to Cyprus pounds</source>
        <translation>μετατροπή ευρώ σε λίρες Κύπρου</translation>
    </message>
    <message>
        <source>convert at the rate R (euro per pound) by the window&apos;s
rule instead of the official EU rules; amounts and
results below 10000000000000 (10^13) only</source>
        <translation>μετατροπή με την ισοτιμία R (ευρώ ανά λίρα) με τον κανόνα
του παραθύρου, αντί για τους επίσημους κανόνες της ΕΕ·
ποσά και αποτελέσματα μόνο κάτω από 10000000000000 (10^13)</translation>
    </message>
    <message>
        <source>the same at the rate stored in the settings file (the
built-in one where it is not a positive number)</source>
        <translation>το ίδιο, με την ισοτιμία του αρχείου ρυθμίσεων (την
ενσωματωμένη, όπου αυτή δεν είναι θετικός αριθμός)</translation>
    </message>
    <message>
        <source>write, for each amount, the rule, the exact value
before rounding and the result</source>
        <translation>γράφει για κάθε ποσό τον κανόνα, την ακριβή τιμή πριν
από τη στρογγυλοποίηση και το αποτέλεσμα</translation>
    </message>
    <message>
        <source>read and write the locale&apos;s decimal separator
instead of the point</source>
        <translation>διαβάζει και γράφει το δεκαδικό διαχωριστικό των
τοπικών ρυθμίσεων αντί για την τελεία</translation>
    </message>
    <message>
        <source>read amounts as documents write them: &quot;CYP 1,234.56&quot;,
&quot;ΛΚ1.000,00&quot;, &quot;Λ.Κ.600,-&quot;, &quot;€ 12,50&quot;, and pounds and
mils: &quot;£247.500 mils&quot;, &quot;250 μιλς&quot; (0.250 pounds)</source>
        <translation>διαβάζει τα ποσά όπως γράφονται στα έγγραφα: &quot;CYP 1,234.56&quot;,
&quot;ΛΚ1.000,00&quot;, &quot;Λ.Κ.600,-&quot;, &quot;€ 12,50&quot;, και λίρες και
μιλς: &quot;£247.500 mils&quot;, &quot;250 μιλς&quot; (0.250 λίρες)</translation>
    </message>
    <message>
        <source>with --document: which one is the decimal separator
when a text alone cannot tell (&quot;1.250&quot;), and there only</source>
        <translation>με το --document: ποιο είναι το δεκαδικό διαχωριστικό
όταν το κείμενο μόνο του δεν το λέει (&quot;1.250&quot;), μόνο τότε</translation>
    </message>
    <message>
        <source>COLUMN</source>
        <translation>ΣΤΗΛΗ</translation>
    </message>
    <message>
        <source>read CSV from the FILEs or the standard input and add
the converted COLUMN (a number from 1, or a name in the
header) as a last field</source>
        <translation>διαβάζει CSV από τα ΑΡΧΕΙΑ ή την τυπική είσοδο και
προσθέτει ως τελευταίο πεδίο τη μετατροπή της ΣΤΗΛΗΣ
(αριθμός από το 1 ή όνομα της επικεφαλίδας)</translation>
    </message>
    <message>
        <source>the CSV separator: &quot;,&quot;, &quot;;&quot; or &quot;tab&quot; (by default
taken from the first record)</source>
        <translation>το διαχωριστικό του CSV: &quot;,&quot;, &quot;;&quot; ή &quot;tab&quot; (αλλιώς
βγαίνει από την πρώτη εγγραφή)</translation>
    </message>
    <message>
        <source>the CSV input has no header record</source>
        <translation>το CSV δεν έχει γραμμή επικεφαλίδας</translation>
    </message>
    <message>
        <source>write an empty result for a bad amount and go on</source>
        <translation>για ένα λάθος ποσό γράφει κενό αποτέλεσμα και συνεχίζει</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>δείχνει αυτή τη βοήθεια και τελειώνει</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>δείχνει την έκδοση και τελειώνει</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>το %1 δεν παίρνει τιμή</translation>
    </message>
    <message>
        <source>%1 needs a value: %1=%2</source>
        <extracomment>%1 is the option, %2 its value&apos;s name: &quot;--rate needs a value: --rate=R&quot;.</extracomment>
        <translation>το %1 θέλει μια τιμή: %1=%2</translation>
    </message>
    <message>
        <source>Usage: valutor [--help | --version]
       valutor --to-eur|--to-cyp [OPTION]... [AMOUNT]...
       valutor --to-eur|--to-cyp --csv=COLUMN [OPTION]... [FILE]...
Converts between Cyprus pounds and euro at a fixed rate.
Without options it opens the converter window.

With --to-eur or --to-cyp it converts each AMOUNT, or each line of the
standard input, and writes one result per line. It needs no display.
A value is given as --rate=R or as --rate R.

</source>
        <translation>Χρήση: valutor [--help | --version]
       valutor --to-eur|--to-cyp [ΕΠΙΛΟΓΗ]... [ΠΟΣΟ]...
       valutor --to-eur|--to-cyp --csv=ΣΤΗΛΗ [ΕΠΙΛΟΓΗ]... [ΑΡΧΕΙΟ]...
Μετατρέπει λίρες Κύπρου σε ευρώ και αντίστροφα με σταθερή ισοτιμία.
Χωρίς επιλογές ανοίγει το παράθυρο του μετατροπέα.

Με --to-eur ή --to-cyp μετατρέπει κάθε ΠΟΣΟ, ή κάθε γραμμή της τυπικής
εισόδου, και γράφει ένα αποτέλεσμα ανά γραμμή. Δεν χρειάζεται οθόνη.
Μια τιμή δίνεται ως --rate=R ή ως --rate R.

</translation>
    </message>
    <message>
        <source>
By default the official EU rules apply: 1 EUR = 0.585274 CYP, exact
decimals, one rounding to the cent, a half away from zero (-1463.185
gives -1463.19); every result is written to the cent, at any size.
The window&apos;s rule, which --rate and --stored-rate choose, is the one
the converter window uses unless Official EU Rules is on: the amount
times the rate (divided by it to pounds) in binary floating point,
rounded to the cent, a half away from zero.

Examples:
  valutor --to-eur 12.44 27.91       21.26 and 47.69, one a line
  valutor --to-eur --csv=Amount ledger.csv &gt; ledger-eur.csv
                                     adds the column &quot;Amount (EUR)&quot;

Exit status: 0 when every amount was converted, 1 when an amount or an
input could not be, or the results could not be written, 2 for a usage
error.

The manual page tells more: man valutor
</source>
        <translation>
Αν δεν δοθεί άλλος κανόνας, ισχύουν οι επίσημοι κανόνες της ΕΕ:
1 EUR = 0.585274 CYP, ακριβείς δεκαδικοί, μία στρογγυλοποίηση στο λεπτό,
το μισό μακριά από το μηδέν (το -1463.185 γίνεται -1463.19)· κάθε
αποτέλεσμα γράφεται ως το λεπτό, σε κάθε μέγεθος.
Ο κανόνας του παραθύρου, που επιλέγουν τα --rate και --stored-rate, είναι
αυτός που χρησιμοποιεί το παράθυρο του μετατροπέα όταν οι Επίσημοι κανόνες
ΕΕ είναι κλειστοί: το ποσό επί την ισοτιμία (διά την ισοτιμία προς λίρες)
σε δυαδική κινητή υποδιαστολή, στρογγυλοποιημένο στο λεπτό, το μισό
μακριά από το μηδέν.

Παραδείγματα:
  valutor --to-eur 12.44 27.91       21.26 και 47.69, ένα ανά γραμμή
  valutor --to-eur --csv=Amount ledger.csv &gt; ledger-eur.csv
                                     προσθέτει τη στήλη &quot;Amount (EUR)&quot;

Κατάσταση εξόδου: 0 όταν μετατράπηκαν όλα τα ποσά, 1 όταν ένα ποσό ή
μια είσοδος δεν μετατράπηκε ή τα αποτελέσματα δεν γράφτηκαν, 2 για λάθος
χρήση.

Περισσότερα στη σελίδα εγχειριδίου: man valutor
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount; with --locale or --document it reads as %2</source>
        <extracomment>%1 is the text given, %2 the amount it reads as: &quot;12,44&quot; ... reads as 12.44.</extracomment>
        <translation>το &quot;%1&quot; δεν είναι ποσό· με --locale ή --document διαβάζεται ως %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount; with --locale it reads as %2</source>
        <translation>το &quot;%1&quot; δεν είναι ποσό· με --locale διαβάζεται ως %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount; with --document it reads as %2</source>
        <translation>το &quot;%1&quot; δεν είναι ποσό· με --document διαβάζεται ως %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Κατεύθυνση</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ποσό</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Κανόνας</translation>
    </message>
    <message>
        <source>Exact value</source>
        <translation>Ακριβής τιμή</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Αποτέλεσμα</translation>
    </message>
    <message>
        <source>Other rule</source>
        <translation>Άλλος κανόνας</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Γραμμή %1</translation>
    </message>
    <message>
        <source>Sum of the rounded results</source>
        <translation>Άθροισμα στρογγυλοποιημένων αποτελεσμάτων</translation>
    </message>
    <message>
        <source>Total %1 converted once</source>
        <translation>Σύνολο %1 με μία μετατροπή</translation>
    </message>
    <message>
        <source>%1 (not the sum)</source>
        <extracomment>%1 is a list&apos;s total converted once, where it is not the sum of the rounded results.</extracomment>
        <translation>%1 (όχι το άθροισμα)</translation>
    </message>
</context>
<context>
    <name>MaskEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes.</source>
        <translation>Μη έγκυρη τιμή.  Με το Esc ακυρώνετε τις αλλαγές.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Valutor Converter</source>
        <translation>Μετατροπέας Valutor</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>An error occured trying to write to the drive! Please
check that you have sufficient access rights or contact
the administrator for further support.

The program will now close...</source>
        <extracomment>The box when the settings file cannot be written, before the program ends. Lines 1 to 3 and 5: up to 300 pixels each (some 45 characters); keep the empty line 4.</extracomment>
        <translation>Σφάλμα κατά την εγγραφή στον δίσκο! Ελέγξτε ότι
έχετε τα απαραίτητα δικαιώματα πρόσβασης ή
ζητήστε βοήθεια από τον διαχειριστή.

Το πρόγραμμα θα κλείσει τώρα...</translation>
    </message>
    <message>
        <source>An error occured trying to write to the drive! Please
check that you have sufficient access rights or contact
the administrator for further support.

Click OK to return...</source>
        <extracomment>The box when the settings file cannot be written; the window stays open. Lines 1 to 3 and 5: up to 300 pixels each (some 45 characters); keep the empty line 4.</extracomment>
        <translation>Σφάλμα κατά την εγγραφή στον δίσκο! Ελέγξτε ότι
έχετε τα απαραίτητα δικαιώματα πρόσβασης ή
ζητήστε βοήθεια από τον διαχειριστή.

Πατήστε «Εντάξει» για επιστροφή...</translation>
    </message>
    <message>
        <source>The settings file may be damaged.</source>
        <translation>Το αρχείο ρυθμίσεων μπορεί να έχει καταστραφεί.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Μονάδα δίσκου</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Φάκελος</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Αρχείο %1</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Αναζήτηση σε:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Μετάβαση πίσω</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Εμπρός</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Μετάβαση εμπρός</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Γονικός φάκελος</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Μετάβαση στον γονικό φάκελο</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Δημιουργία νέου φακέλου</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Δημιουργία ενός νέου φακέλου</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Προβολή λίστας</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Αλλαγή σε προβολή λίστας</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Προβολή λεπτομερειών</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Αλλαγή σε προβολή λεπτομερειών</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Πλευρική στήλη</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Θέσεις και σελιδοδείκτες</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Αρχεία τύπου:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Ό&amp;νομα αρχείου:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ά&amp;νοιγμα</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Α&amp;ποθήκευση</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Εμφάνιση: </translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Μετονομασία</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Εμφάνιση &amp;κρυφών αρχείων</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Νέος φάκελος</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Νέος φάκελος</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Το %1 υπάρχει ήδη.
Θέλετε να αντικατασταθεί;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Θέλετε σίγουρα να διαγραφεί το «%1»;</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Πρόσφατες θέσεις</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Φάκελος:</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Υπολογιστής</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ημερομηνία τροποποίησης</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Εντάξει</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Απο&amp;κοπή</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Αντι&amp;γραφή</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Επικόλληση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Αναίρεση</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ε&amp;πανάληψη</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Χαρτί</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Μέγεθος σελίδας:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Πλάτος:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Ύψος:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Πηγή χαρτιού:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Προσανατολισμός</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Κατακόρυφος</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Οριζόντιος</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Αντεστραμμένος οριζόντιος</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Αντεστραμμένος κατακόρυφος</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Περιθώρια</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>πάνω περιθώριο</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>αριστερό περιθώριο</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>δεξί περιθώριο</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>κάτω περιθώριο</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Διάταξη σελίδας</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Σειρά σελίδων:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Σελίδες ανά φύλλο:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμοσμένο</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Χιλιοστά (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Ίντσες (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Στιγμές (pt)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Ε&amp;κτύπωση</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Επιλογές &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Επιλογές &lt;&lt;</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Τοπικό αρχείο</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Εγγραφή αρχείου PDF</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Εκτύπωση σε αρχείο (PDF)</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Όλες οι σελίδες</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Μονές σελίδες</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Ζυγές σελίδες</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Αριστερά προς δεξιά, πάνω προς κάτω</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Αριστερά προς δεξιά, κάτω προς πάνω</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Δεξιά προς αριστερά, κάτω προς πάνω</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Δεξιά προς αριστερά, πάνω προς κάτω</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Κάτω προς πάνω, αριστερά προς δεξιά</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Κάτω προς πάνω, δεξιά προς αριστερά</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Πάνω προς κάτω, αριστερά προς δεξιά</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Πάνω προς κάτω, δεξιά προς αριστερά</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Ιδιότητες εκτυπωτή</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Επιλογές εργασίας</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Σελίδα</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Για προχωρημένους</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Ορισμένες επιλογές συγκρούονται. Διορθώστε τις.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Αντίτυπα</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Αντίτυπα:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Συρραφή αντιτύπων</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Αντίστροφη σειρά</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Εύρος εκτύπωσης</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Εκτύπωση όλων</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Σελίδες από</translation>
    </message>
    <message>
        <source>to</source>
        <translation>έως</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Σελίδες</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Δώστε σελίδες ή περιοχές χωρισμένες με κόμματα. Μια περιοχή είναι δύο αριθμοί με παύλα ανάμεσα. Π.χ. το 3,5-7,9 τυπώνει τις σελίδες 3, 5, 6, 7 και 9.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Τρέχουσα σελίδα</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Σύνολο σελίδων:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ρυθμίσεις εξόδου</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Λειτουργία χρώματος</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Έγχρωμη</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Κλίμακα του γκρι</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Εκτύπωση διπλής όψης</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργή</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Βιβλιοδεσία στη μεγάλη πλευρά</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Βιβλιοδεσία στη μικρή πλευρά</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Εκτυπωτής</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>Ό&amp;νομα:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Ιδιότητες</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Τοποθεσία:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Αρχείο ε&amp;ξόδου:</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Αναίρεση</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ε&amp;πανάληψη</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Απο&amp;κοπή</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Αντι&amp;γραφή</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Αντιγραφή &amp;θέσης συνδέσμου</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Επικόλληση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
</context>
<context>
    <name>Statement</name>
    <message>
        <source>Official EU rules</source>
        <translation>Επίσημοι κανόνες ΕΕ</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <extracomment>%1 is the stored rate in EURO per Cyprus pound.</extracomment>
        <translation>Ισοτιμία %1</translation>
    </message>
    <message>
        <source>not an amount</source>
        <translation>δεν είναι ποσό</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>εκτός ορίων</translation>
    </message>
    <message>
        <source>List of 1 line</source>
        <translation>Κατάλογος 1 γραμμής</translation>
    </message>
    <message>
        <source>List of %1 lines</source>
        <extracomment>%1 is the number of lines of a list of amounts, more than one or none.</extracomment>
        <translation>Κατάλογος %1 γραμμών</translation>
    </message>
    <message>
        <source>Conversion Statement</source>
        <translation>Κατάσταση μετατροπών</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <extracomment>%1 is the date and time the statement was made, as 2027-01-04 04:18:36 +02:00.</extracomment>
        <translation>Συντάχθηκε στις %1</translation>
    </message>
    <message>
        <source>The other rule gives another cent: %1 instead of %2.</source>
        <extracomment>%1 is the result by the other rule, %2 the result shown, each with its currency.</extracomment>
        <translation>Ο άλλος κανόνας δίνει άλλο λεπτό: %1 αντί για %2.</translation>
    </message>
    <message>
        <source>Amount: %1</source>
        <translation>Ποσό: %1</translation>
    </message>
    <message>
        <source>Rule: %1</source>
        <translation>Κανόνας: %1</translation>
    </message>
    <message>
        <source>Exact value before rounding: %1</source>
        <translation>Ακριβής τιμή πριν από τη στρογγυλοποίηση: %1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Αποτέλεσμα: %1</translation>
    </message>
    <message>
        <source>By the other rule: %1</source>
        <translation>Με τον άλλο κανόνα: %1</translation>
    </message>
    <message>
        <source>Line %1: %2 — %3</source>
        <extracomment>%1 is the line number, %2 the line&apos;s text, %3 why it did not convert (&quot;not an amount&quot;, &quot;ambiguous: 15 or 15000 pounds&quot;, &quot;marked in euro&quot;).</extracomment>
        <translation>Γραμμή %1: %2 — %3</translation>
    </message>
    <message>
        <source>Line %1: %2 → %3 (exact %4; by the other rule %5)</source>
        <extracomment>%1 line number, %2 amount, %3 result, %4 exact value, %5 result by the other rule.</extracomment>
        <translation>Γραμμή %1: %2 → %3 (ακριβής τιμή %4· με τον άλλο κανόνα %5)</translation>
    </message>
    <message>
        <source>Sum of the rounded results: %1</source>
        <translation>Άθροισμα στρογγυλοποιημένων αποτελεσμάτων: %1</translation>
    </message>
    <message>
        <source>The two totals differ: adding the rounded results is not the same as converting the total once.</source>
        <translation>Τα δύο σύνολα διαφέρουν: η πρόσθεση των στρογγυλοποιημένων αποτελεσμάτων δεν ισοδυναμεί με τη μετατροπή του συνόλου μία φορά.</translation>
    </message>
    <message>
        <source>Basis of the rules used</source>
        <translation>Βάση των κανόνων που χρησιμοποιήθηκαν</translation>
    </message>
    <message>
        <source>Rate %1: the stored rate, 1 CYP = %1 EUR, set on %2. This is not the method of the regulations.</source>
        <extracomment>%1 is the rate in EURO per Cyprus pound, %2 the day it was set (2027-01-04).</extracomment>
        <translation>Ισοτιμία %1: η αποθηκευμένη ισοτιμία, 1 CYP = %1 EUR, που ορίστηκε στις %2. Δεν είναι η μέθοδος των κανονισμών.</translation>
    </message>
    <message>
        <source>No conversions.</source>
        <translation>Καμία μετατροπή.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Κατεύθυνση</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Κατάλογος</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ποσό</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Κανόνας</translation>
    </message>
    <message>
        <source>Exact value</source>
        <translation>Ακριβής τιμή</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Αποτέλεσμα</translation>
    </message>
    <message>
        <source>Other rule</source>
        <translation>Άλλος κανόνας</translation>
    </message>
    <message>
        <source>Another cent</source>
        <translation>Άλλο λεπτό</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ναι</translation>
    </message>
    <message>
        <source>Sum of the rounded results</source>
        <translation>Άθροισμα στρογγυλοποιημένων αποτελεσμάτων</translation>
    </message>
    <message>
        <source>Total of the amounts, converted once</source>
        <translation>Σύνολο των ποσών, με μία μετατροπή</translation>
    </message>
    <message>
        <source>Rate %1: the built-in rate, 1 CYP = %1 EUR, in force since no other rate was stored. This is not the method of the regulations.</source>
        <extracomment>%1 is the rate in EURO per Cyprus pound.</extracomment>
        <translation>Ισοτιμία %1: η ενσωματωμένη ισοτιμία, 1 CYP = %1 EUR, σε ισχύ αφού δεν αποθηκεύτηκε άλλη. Δεν είναι η μέθοδος των κανονισμών.</translation>
    </message>
    <message>
        <source>Rate %1: the stored rate, 1 CYP = %1 EUR, stored with no day. This is not the method of the regulations.</source>
        <extracomment>%1 is the rate in EURO per Cyprus pound.</extracomment>
        <translation>Ισοτιμία %1: η αποθηκευμένη ισοτιμία, 1 CYP = %1 EUR, αποθηκευμένη χωρίς ημερομηνία. Δεν είναι η μέθοδος των κανονισμών.</translation>
    </message>
    <message>
        <source>Amount currency</source>
        <translation>Νόμισμα ποσού</translation>
    </message>
    <message>
        <source>Result currency</source>
        <translation>Νόμισμα αποτελέσματος</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Σύνολο</translation>
    </message>
    <message>
        <source>Total currency</source>
        <translation>Νόμισμα συνόλου</translation>
    </message>
    <message>
        <source>Total of the amounts</source>
        <translation>Σύνολο των ποσών</translation>
    </message>
    <message>
        <source>Total of the amounts, converted once: out of range</source>
        <translation>Σύνολο των ποσών, με μία μετατροπή: εκτός ορίων</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The foot of every page of the statement: %1 this page&apos;s number, %2 the number of pages.</extracomment>
        <translation>Σελίδα %1 από %2</translation>
    </message>
    <message>
        <source>The PDF file holds %1 of the statement&apos;s %2 pages.</source>
        <extracomment>%1 pages of the %2 laid out reached the PDF file.</extracomment>
        <translation>Το αρχείο PDF περιέχει %1 από τις %2 σελίδες της κατάστασης.</translation>
    </message>
    <message>
        <source>A symbolic link on the way to the file is not followed: in a folder that everyone may write to, only your links and those of the folder&apos;s owner are.</source>
        <translation>Ένας συμβολικός σύνδεσμος στη διαδρομή του αρχείου δεν ακολουθείται: σε φάκελο όπου όλοι μπορούν να γράψουν, ακολουθούνται μόνο οι δικοί σας σύνδεσμοι και του κατόχου του φακέλου.</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>The spreadsheet came out short: the folder for temporary files may be full.</source>
        <translation>Το υπολογιστικό φύλλο βγήκε ελλιπές: ο φάκελος των προσωρινών αρχείων ίσως είναι γεμάτος.</translation>
    </message>
    <message>
        <source>ambiguous</source>
        <translation>αμφίσημο</translation>
    </message>
    <message>
        <source>marked in the other currency</source>
        <translation>σημειωμένο στο άλλο νόμισμα</translation>
    </message>
    <message>
        <source>ambiguous: %1 or %2 pounds</source>
        <extracomment>%1 and %2 are the two amounts a text like &quot;£15.000&quot; may mean (15, 15000).</extracomment>
        <translation>αμφίσημο: %1 ή %2 λίρες</translation>
    </message>
    <message>
        <source>ambiguous: %1 or %2 euro</source>
        <extracomment>%1 and %2 are the two amounts a text like &quot;€15.000&quot; may mean (15, 15000).</extracomment>
        <translation>αμφίσημο: %1 ή %2 ευρώ</translation>
    </message>
    <message>
        <source>marked in euro</source>
        <extracomment>A pasted amount whose currency mark is the one converted to.</extracomment>
        <translation>σημειωμένο σε ευρώ</translation>
    </message>
    <message>
        <source>marked in pounds</source>
        <translation>σημειωμένο σε λίρες</translation>
    </message>
    <message>
        <source>%1 (read as %2)</source>
        <extracomment>%1 is an amount as pasted (&quot;ΛΚ1.000,00&quot;), %2 the plain amount it was read as (&quot;1000.00&quot;).</extracomment>
        <translation>%1 (διαβάστηκε ως %2)</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <extracomment>%1 is the result by the rule not in force, which differs from the result shown.</extracomment>
        <translation>%1 (διαφέρει)</translation>
    </message>
    <message>
        <source>%1 (differs by %2)</source>
        <extracomment>%1 is the result by the rule not in force, %2 how far it lies from the result shown (0.01).</extracomment>
        <translation>%1 (διαφέρει κατά %2)</translation>
    </message>
    <message>
        <source>The line did not convert: no totals.</source>
        <translation>Η γραμμή δεν μετατράπηκε: κανένα σύνολο.</translation>
    </message>
    <message>
        <source>None of the %1 lines converted: no totals.</source>
        <extracomment>%1 is the number of lines of a list, none of which converted.</extracomment>
        <translation>Καμία από τις %1 γραμμές δεν μετατράπηκε: κανένα σύνολο.</translation>
    </message>
    <message>
        <source>The line converted.</source>
        <translation>Η γραμμή μετατράπηκε.</translation>
    </message>
    <message>
        <source>All %1 lines converted.</source>
        <extracomment>%1 is the number of lines of a list, all of which converted.</extracomment>
        <translation>Μετατράπηκαν και οι %1 γραμμές.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1 is a list of line numbers, %2 how many more lines did not convert.</extracomment>
        <translation>%1 και %2 ακόμη</translation>
    </message>
    <message>
        <source>Converted %1 of %2 lines; line %3 did not.</source>
        <extracomment>%1 lines converted of %2; %3 the number of the one line that did not convert.</extracomment>
        <translation>Μετατράπηκαν %1 από %2 γραμμές· η γραμμή %3 όχι.</translation>
    </message>
    <message>
        <source>Converted %1 of %2 lines; lines %3 did not.</source>
        <extracomment>%1 lines converted of %2; %3 the numbers of the lines that did not convert.</extracomment>
        <translation>Μετατράπηκαν %1 από %2 γραμμές· οι γραμμές %3 όχι.</translation>
    </message>
    <message>
        <source>Official EU rules: 1 EUR = 0.585274 CYP, Council Regulation (EC) No 1135/2007; converted by Council Regulation (EC) No 1103/97, Articles 4 and 5: the rate used as it stands, never inverted or rounded, and the result rounded once to the nearest cent, a half away from zero.</source>
        <translation>Επίσημοι κανόνες ΕΕ: 1 EUR = 0,585274 CYP, Κανονισμός (ΕΚ) αριθ. 1135/2007 του Συμβουλίου· μετατροπή κατά τον Κανονισμό (ΕΚ) αριθ. 1103/97 του Συμβουλίου, άρθρα 4 και 5: η ισοτιμία χρησιμοποιείται ως έχει, χωρίς αντιστροφή ή στρογγυλοποίηση, και το αποτέλεσμα στρογγυλοποιείται μία φορά στο πλησιέστερο λεπτό, με το μισό λεπτό να στρογγυλοποιείται μακριά από το μηδέν.</translation>
    </message>
    <message>
        <source>Total of the amounts (%1), converted once: %2</source>
        <translation>Σύνολο των ποσών (%1) με μία μετατροπή: %2</translation>
    </message>
    <message>
        <source>Read as</source>
        <extracomment>The column of the amount a pasted text was read as and converted.</extracomment>
        <translation>Διαβάστηκε ως</translation>
    </message>
</context>
<context>
    <name>TFrmAbout</name>
    <message>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>About Valutor</source>
        <translation>Σχετικά με το Valutor</translation>
    </message>
    <message>
        <source>e-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>web:</source>
        <translation>Ιστότοπος:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Εντάξει</translation>
    </message>
    <message>
        <source>Valutor Currency Converter v1.0</source>
        <translation>Μετατροπέας νομισμάτων Valutor 1.0</translation>
    </message>
    <message>
        <source>This program is freeware, written by:</source>
        <translation>Δωρεάν πρόγραμμα. Δημιουργός:</translation>
    </message>
    <message>
        <source>Write an e-mail to the maker</source>
        <translation>Στείλτε e-mail στον δημιουργό</translation>
    </message>
    <message>
        <source>Open the maker&apos;s web site</source>
        <translation>Ανοίξτε τον ιστότοπο του δημιουργού</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
</context>
<context>
    <name>TFrmEnterKeyPic</name>
    <message>
        <source>The Enter Key...</source>
        <translation>Το πλήκτρο Enter...</translation>
    </message>
    <message>
        <source>Picture of a keyboard with the main Enter key and the keypad Enter key</source>
        <translation>Εικόνα πληκτρολογίου με το κύριο πλήκτρο Enter και το Enter του αριθμητικού πληκτρολογίου</translation>
    </message>
</context>
<context>
    <name>TFrmHistory</name>
    <message>
        <source>Conversion History</source>
        <translation>Ιστορικό μετατροπών</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Μετατροπές</translation>
    </message>
    <message>
        <source>&amp;Pounds to euro</source>
        <translation>&amp;Λίρες σε ευρώ</translation>
    </message>
    <message>
        <source>&amp;Euro to pounds</source>
        <translation>&amp;Ευρώ σε λίρες</translation>
    </message>
    <message>
        <source>Paste &amp;List</source>
        <translation>Επι&amp;κόλληση καταλόγου</translation>
    </message>
    <message>
        <source>&amp;Copy Statement</source>
        <translation>&amp;Αντιγραφή κατάστασης</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>Απο&amp;θήκευση...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Εκτύ&amp;πωση...</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Κλεί&amp;σιμο</translation>
    </message>
    <message>
        <source>Converting the list...</source>
        <translation>Μετατροπή του καταλόγου...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Έγγραφο PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Αρχείο CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Statement</source>
        <translation>Αποθήκευση κατάστασης</translation>
    </message>
    <message>
        <source>statement</source>
        <translation>κατάσταση</translation>
    </message>
    <message>
        <source>Conversion Statement</source>
        <translation>Κατάσταση μετατροπών</translation>
    </message>
    <message>
        <source>The statement could not be saved to:</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της κατάστασης στο αρχείο:</translation>
    </message>
    <message>
        <source>Spreadsheet (*.xlsx)</source>
        <translation>Υπολογιστικό φύλλο (*.xlsx)</translation>
    </message>
    <message>
        <source>&amp;Decimal separator:</source>
        <translation>&amp;Δεκαδικό διαχωριστικό:</translation>
    </message>
    <message>
        <source>Which of point and comma marks the decimals. Told from the amount, one like 1.250 or £15.000 that may mean either is listed, not converted.</source>
        <translation>Ποιο από τα δύο, τελεία ή κόμμα, χωρίζει τα δεκαδικά. Όταν κρίνεται από το ποσό, ένα ποσό όπως 1.250 ή £15.000, που μπορεί να σημαίνει και τα δύο, καταγράφεται χωρίς μετατροπή.</translation>
    </message>
    <message>
        <source>Tell from the amount</source>
        <translation>Κατά το ποσό</translation>
    </message>
    <message>
        <source>Point (1,250.00)</source>
        <translation>Τελεία (1,250.00)</translation>
    </message>
    <message>
        <source>Comma (1.250,00)</source>
        <translation>Κόμμα (1.250,00)</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>Καθα&amp;ρισμός</translation>
    </message>
    <message>
        <source>The clipboard holds no text: nothing was recorded.</source>
        <translation>Το πρόχειρο δεν περιέχει κείμενο: δεν καταγράφηκε τίποτα.</translation>
    </message>
    <message>
        <source>The clipboard holds no amounts, only blank lines: nothing was recorded.</source>
        <translation>Το πρόχειρο δεν περιέχει ποσά, μόνο κενές γραμμές: δεν καταγράφηκε τίποτα.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 names the list (&quot;List of 16 lines&quot;), %2 tells what its totals leave out.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The list was cancelled: nothing was recorded.</source>
        <translation>Ο κατάλογος ακυρώθηκε: δεν καταγράφηκε τίποτα.</translation>
    </message>
</context>
<context>
    <name>TFrmRates</name>
    <message>
        <source>Change Rate</source>
        <translation>Αλλαγή ισοτιμίας</translation>
    </message>
    <message>
        <source>Type the EURO rate against the Cyprus pound:</source>
        <translation>Νέα ισοτιμία, σε ευρώ ανά λίρα Κύπρου:</translation>
    </message>
    <message>
        <source>Type the new rate here</source>
        <translation>Γράψτε εδώ τη νέα ισοτιμία</translation>
    </message>
    <message>
        <source>(use the format: 9.999999)</source>
        <translation>(μορφή: 9.999999)</translation>
    </message>
    <message>
        <source>Current rate: </source>
        <translation>Τρέχουσα: </translation>
    </message>
    <message>
        <source>Save rate</source>
        <translation>Αποθήκευση ισοτιμίας</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Cancel this operation</source>
        <translation>Ακύρωση της ενέργειας</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Help for this window</source>
        <translation>Βοήθεια για αυτό το παράθυρο</translation>
    </message>
    <message>
        <source>No value entered! To change the current rate,
please enter a decimal number and then click
the save button.

Click OK to return...</source>
        <extracomment>The box for Save with no new rate. Lines 1 to 3 and 5: up to 300 pixels each (some 45 characters); keep the empty line 4.</extracomment>
        <translation>Δεν δόθηκε τιμή! Για να αλλάξετε την ισοτιμία,
γράψτε έναν δεκαδικό αριθμό και κάντε κλικ
στο κουμπί αποθήκευσης.

Πατήστε «Εντάξει» για επιστροφή...</translation>
    </message>
    <message>
        <source>For the changes to take effect, the program
needs to close and you will need to start 
it again.

The program will now close...</source>
        <extracomment>The box after a new rate is stored; the program then ends. Lines 1 to 3 and 5: up to 300 pixels each (some 45 characters); keep the empty line 4.</extracomment>
        <translation>Για να ισχύσουν οι αλλαγές, το πρόγραμμα
πρέπει να κλείσει και θα χρειαστεί
να το ξεκινήσετε ξανά.

Το πρόγραμμα θα κλείσει τώρα...</translation>
    </message>
</context>
<context>
    <name>TFrmValutor</name>
    <message>
        <source> Valutor Currency Converter</source>
        <translation> Valutor – Μετατροπέας νομισμάτων</translation>
    </message>
    <message>
        <source>Change the current rate</source>
        <translation>Αλλαγή της τρέχουσας ισοτιμίας</translation>
    </message>
    <message>
        <source>Change Rate</source>
        <translation>Νέα ισοτιμία</translation>
    </message>
    <message>
        <source>Check on-line rates</source>
        <translation>Δείτε τις ισοτιμίες στο διαδίκτυο</translation>
    </message>
    <message>
        <source>On-line Rates</source>
        <translation>Ισοτιμίες online</translation>
    </message>
    <message>
        <source>Help for this window</source>
        <translation>Βοήθεια για αυτό το παράθυρο</translation>
    </message>
    <message>
        <source>Type the amount in either field &amp; press the</source>
        <translation>Γράψτε ποσό σε ένα πεδίο και πατήστε</translation>
    </message>
    <message>
        <source>Enter Key</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>or click convert.</source>
        <translation>ή το βέλος.</translation>
    </message>
    <message>
        <source>Type amount in Cyprus Pounds</source>
        <translation>Γράψτε ποσό σε λίρες Κύπρου</translation>
    </message>
    <message>
        <source>left &lt; convert &gt; right</source>
        <translation>αριστερά &lt; μετατροπή &gt; δεξιά</translation>
    </message>
    <message>
        <source>Type the amount in Euro</source>
        <translation>Γράψτε ποσό σε ευρώ</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Κλείσιμο του προγράμματος</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Εργαλεία</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Έξοδος</translation>
    </message>
    <message>
        <source>&amp;Change Rate</source>
        <translation>&amp;Αλλαγή ισοτιμίας</translation>
    </message>
    <message>
        <source>Change &amp;Link</source>
        <translation>Αλλαγή &amp;συνδέσμου</translation>
    </message>
    <message>
        <source>&amp;On-line Rates</source>
        <translation>&amp;Ισοτιμίες online</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Σχετικά...</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Μετατροπή</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Καθαρισμός</translation>
    </message>
    <message>
        <source>Status: Converting CYP pounds to EURO...</source>
        <translation>Κατάσταση: Μετατροπή λιρών σε ευρώ...</translation>
    </message>
    <message>
        <source>Status: Converting EURO to CYP pounds...</source>
        <translation>Κατάσταση: Μετατροπή ευρώ σε λίρες...</translation>
    </message>
    <message>
        <source>Status: Converted!</source>
        <translation>Κατάσταση: Η μετατροπή έγινε!</translation>
    </message>
    <message>
        <source>Rate: %1</source>
        <extracomment>Status bar, 100 pixels: %1 is the rate in EURO per Cyprus pound.</extracomment>
        <translation>Ισοτ.: %1</translation>
    </message>
    <message>
        <source>Status: Ready...</source>
        <translation>Κατάσταση: Έτοιμο...</translation>
    </message>
    <message>
        <source>Government of Cyprus portal</source>
        <translation>Πύλη της Κυβέρνησης της Κύπρου</translation>
    </message>
    <message>
        <source>European Union portal</source>
        <translation>Πύλη της Ευρωπαϊκής Ένωσης</translation>
    </message>
    <message>
        <source>Official &amp;EU Rules</source>
        <translation>&amp;Επίσημοι κανόνες ΕΕ</translation>
    </message>
    <message>
        <source>Please make sure you enter only numerical values in
the two decimal number format:   999.99

(Do not use: Aa-Zz characters, spaces or symbols)

Click OK to return...</source>
        <extracomment>The box for an amount that is not a number. Lines 1, 2, 4 and 6: up to 300 pixels each (some 45 characters); keep the empty lines 3 and 5. Line 2 shows how an amount is typed, with the decimal sign the language&apos;s users write.</extracomment>
        <translation>Βεβαιωθείτε ότι γράφετε μόνο αριθμητικές τιμές
με δύο δεκαδικά ψηφία, στη μορφή:   999,99

(Χωρίς γράμματα Αα-Ωω / Aa-Zz, κενά ή σύμβολα)

Πατήστε «Εντάξει» για επιστροφή...</translation>
    </message>
    <message>
        <source>The last rate used with this program was:

EURO %1  set on %2</source>
        <extracomment>The box at every start. Lines 1 and 3: up to 300 pixels each (some 45 characters); keep the empty line 2. %1 is the rate in EURO per Cyprus pound (1.708601, in the locale&apos;s numbers), %2 the day it was set (the locale&apos;s short date).</extracomment>
        <translation>Η τελευταία ισοτιμία του προγράμματος ήταν:

1 λίρα Κύπρου = %1 ευρώ, από τις %2</translation>
    </message>
    <message>
        <source>Conversion &amp;History...</source>
        <translation>Ιστο&amp;ρικό μετατροπών...</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Valutor Main</source>
        <translation>Valutor – Κύριο παράθυρο</translation>
    </message>
    <message>
        <source>This is the main window where you can calculate the rates between EURO 
and Cyprus pounds.</source>
        <translation>Στο κύριο παράθυρο μετατρέπετε ποσά από ευρώ 
σε λίρες Κύπρου και αντίστροφα.</translation>
    </message>
    <message>
        <source> LEFT (CYP)</source>
        <translation> ΑΡΙΣΤΕΡΑ (ΛΙΡΑ)</translation>
    </message>
    <message>
        <source> ENTER or CLICK</source>
        <translation> ENTER ή ΚΛΙΚ</translation>
    </message>
    <message>
        <source> RIGHT(EURO)</source>
        <translation> ΔΕΞΙΑ (ΕΥΡΩ)</translation>
    </message>
    <message>
        <source>Type amount in Cyprus Pounds</source>
        <translation>Γράψτε ποσό σε λίρες Κύπρου</translation>
    </message>
    <message>
        <source>Convert picture</source>
        <translation>Εικόνα μετατροπής</translation>
    </message>
    <message>
        <source>Type the amount in Euro</source>
        <translation>Γράψτε ποσό σε ευρώ</translation>
    </message>
    <message>
        <source>Cyprus pound picture</source>
        <translation>Εικόνα λίρας Κύπρου</translation>
    </message>
    <message>
        <source>Euro picture</source>
        <translation>Εικόνα ευρώ</translation>
    </message>
    <message>
        <source>CONVERT CYP pounds to EURO:
====================
1. Enter a number in the CYP pounds field (LEFT).
2. Hit the ENTER key or click the CONVERT button.
3. You should see the EURO conversion in the RIGHT-hand field.

CONVERT  EURO to CYP pounds:
====================
1. Enter a number in the RIGHT-hand field.
2. Hit the ENTER key or click CONVERT button.
3. You should see the CYP pounds conversion in the LEFT-hand field.</source>
        <translation>ΜΕΤΑΤΡΟΠΗ λιρών Κύπρου σε ευρώ:
====================
1. Γράψτε ένα ποσό στο πεδίο των λιρών (ΑΡΙΣΤΕΡΑ).
2. Πατήστε ENTER ή κάντε κλικ στο βέλος.
3. Το ποσό σε ευρώ εμφανίζεται στο ΔΕΞΙ πεδίο.

ΜΕΤΑΤΡΟΠΗ  ευρώ σε λίρες Κύπρου:
====================
1. Γράψτε ένα ποσό στο ΔΕΞΙ πεδίο.
2. Πατήστε ENTER ή κάντε κλικ στο βέλος.
3. Το ποσό σε λίρες εμφανίζεται στο ΑΡΙΣΤΕΡΟ πεδίο.</translation>
    </message>
    <message>
        <source>Change rate picture</source>
        <translation>Εικόνα αλλαγής ισοτιμίας</translation>
    </message>
    <message>
        <source>Change Rate</source>
        <translation>Νέα ισοτιμία</translation>
    </message>
    <message>
        <source>This button allows you to change the current rate.</source>
        <translation>Με αυτό το κουμπί αλλάζετε την ισοτιμία.</translation>
    </message>
    <message>
        <source>On-line rates picture</source>
        <translation>Εικόνα ισοτιμιών online</translation>
    </message>
    <message>
        <source>On-line Rates</source>
        <translation>Ισοτιμίες online</translation>
    </message>
    <message>
        <source>This button will open the default webpage for viewing 
ratings on-line (you can also set this address to any
address of your choice -Tools &gt; [Change Link] menu).</source>
        <translation>Ανοίγει τη σελίδα με τις ισοτιμίες online 
(τη διεύθυνση την αλλάζετε από το μενού 
Εργαλεία &gt; [Αλλαγή συνδέσμου]).</translation>
    </message>
    <message>
        <source>Exit picture</source>
        <translation>Εικόνα εξόδου</translation>
    </message>
    <message>
        <source>This button exits the program.</source>
        <translation>Κλείνει το πρόγραμμα.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>About the converter window</source>
        <translation>Για το κύριο παράθυρο</translation>
    </message>
    <message>
        <source>How to convert</source>
        <translation>Πώς γίνεται η μετατροπή</translation>
    </message>
    <message>
        <source>About Change Rate</source>
        <translation>Για την αλλαγή ισοτιμίας</translation>
    </message>
    <message>
        <source>About On-line Rates</source>
        <translation>Για τις ισοτιμίες online</translation>
    </message>
    <message>
        <source>About the exit picture</source>
        <translation>Για την εικόνα εξόδου</translation>
    </message>
</context>
<context>
    <name>TfrmLink</name>
    <message>
        <source>Change On-line Rates Link</source>
        <translation>Αλλαγή συνδέσμου</translation>
    </message>
    <message>
        <source>Select the current text, then type or paste a new link:</source>
        <translation>Επιλέξτε το κείμενο και γράψτε νέο σύνδεσμο:</translation>
    </message>
    <message>
        <source>Type, change or paste a new link here</source>
        <translation>Γράψτε, διορθώστε ή επικολλήστε εδώ τον σύνδεσμο</translation>
    </message>
    <message>
        <source>Save link</source>
        <translation>Αποθήκευση συνδέσμου</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Cancel this operation</source>
        <translation>Ακύρωση της ενέργειας</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Help for this window</source>
        <translation>Βοήθεια για αυτό το παράθυρο</translation>
    </message>
    <message>
        <source>Value not changed! To change the current link,
type, edit or paste a new link and then click
the save button.

Click OK to return...</source>
        <extracomment>The box for Save with the link unchanged. Lines 1 to 3 and 5: up to 300 pixels each (some 45 characters); keep the empty line 4.</extracomment>
        <translation>Ο σύνδεσμος δεν άλλαξε! Για να τον αλλάξετε,
γράψτε, διορθώστε ή επικολλήστε νέο σύνδεσμο
και κάντε κλικ στο κουμπί αποθήκευσης.

Πατήστε «Εντάξει» για επιστροφή...</translation>
    </message>
    <message>
        <source>The changes will take effect, the next time
you will start the program.

Click OK to return to main window...</source>
        <extracomment>The box after a new link is stored. Lines 1, 2 and 4: up to 300 pixels each (some 45 characters); keep the empty line 3.</extracomment>
        <translation>Οι αλλαγές θα ισχύσουν την επόμενη φορά
που θα ξεκινήσετε το πρόγραμμα.

Πατήστε «Εντάξει» για το κύριο παράθυρο...</translation>
    </message>
</context>
<context>
    <name>TfrmLinkHelp</name>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Change Link</source>
        <translation>Αλλαγή συνδέσμου</translation>
    </message>
    <message>
        <source>This is where you can manually change the web-link of the button on 
the main window.</source>
        <translation>Εδώ αλλάζετε τη διεύθυνση που ανοίγει το κουμπί 
ισοτιμιών online του κύριου παραθύρου.</translation>
    </message>
    <message>
        <source>Type, change or paste a new link here</source>
        <translation>Γράψτε, διορθώστε ή επικολλήστε εδώ τον σύνδεσμο</translation>
    </message>
    <message>
        <source>Here, you can type a new, edit or paste a web address.</source>
        <translation>Γράψτε, διορθώστε ή επικολλήστε μια διεύθυνση.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Εικόνα αποθήκευσης</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>This button saves the current entered or modified 
address. (Note: the effect will work after the program 
will be restarted)</source>
        <translation>Αυτό το κουμπί αποθηκεύει τη διεύθυνση που 
γράψατε ή αλλάξατε. (Σημείωση: ισχύει αφού 
ξεκινήσετε ξανά το πρόγραμμα)</translation>
    </message>
    <message>
        <source>Cancel picture</source>
        <translation>Εικόνα ακύρωσης</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>At anytime you click this button, the operation will be 
cancelled.</source>
        <translation>Όποτε πατήσετε αυτό το κουμπί, η ενέργεια 
ακυρώνεται.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>About the Change Link dialog</source>
        <translation>Για την αλλαγή συνδέσμου</translation>
    </message>
    <message>
        <source>About the link field</source>
        <translation>Για το πεδίο του συνδέσμου</translation>
    </message>
    <message>
        <source>About Save</source>
        <translation>Για την αποθήκευση</translation>
    </message>
    <message>
        <source>About Cancel</source>
        <translation>Για την ακύρωση</translation>
    </message>
</context>
<context>
    <name>TfrmRatesHelp</name>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Change Rate</source>
        <translation>Αλλαγή ισοτιμίας</translation>
    </message>
    <message>
        <source>This is where you can manually change the RATE in EURO to be 
calculated.</source>
        <translation>Εδώ αλλάζετε την ΙΣΟΤΙΜΙΑ σε ευρώ με την οποία 
γίνεται η μετατροπή.</translation>
    </message>
    <message>
        <source>Type the new rate here</source>
        <translation>Γράψτε εδώ τη νέα ισοτιμία</translation>
    </message>
    <message>
        <source>Type the new rate in this field. Please keep the format  i.e. 
&apos;9.99&apos;</source>
        <translation>Γράψτε εδώ τη νέα ισοτιμία, στη μορφή 
&apos;9.99&apos;</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Εικόνα αποθήκευσης</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>This button allows you to SAVE the change. (You will need to 
run the program again)</source>
        <translation>Με αυτό το κουμπί ΑΠΟΘΗΚΕΥΕΤΕ την αλλαγή. 
(Θα πρέπει να ξεκινήσετε ξανά το πρόγραμμα)</translation>
    </message>
    <message>
        <source>Cancel picture</source>
        <translation>Εικόνα ακύρωσης</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>This button allows you to cancel the operation and return to 
main window.</source>
        <translation>Με αυτό το κουμπί ακυρώνετε και επιστρέφετε 
στο κύριο παράθυρο.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>About the Change Rate dialog</source>
        <translation>Για την αλλαγή ισοτιμίας</translation>
    </message>
    <message>
        <source>About the rate field</source>
        <translation>Για το πεδίο της ισοτιμίας</translation>
    </message>
    <message>
        <source>About Save</source>
        <translation>Για την αποθήκευση</translation>
    </message>
    <message>
        <source>About Cancel</source>
        <translation>Για την ακύρωση</translation>
    </message>
</context>
</TS>
