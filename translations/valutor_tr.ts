<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>valutor: %1 (see valutor --help)</source>
        <translation>valutor: %1 (yardım için: valutor --help)</translation>
    </message>
    <message>
        <source>--to-eur and --to-cyp go one at a time</source>
        <translation>--to-eur ile --to-cyp birlikte verilemez</translation>
    </message>
    <message>
        <source>give one rate: --rate=R or --stored-rate</source>
        <translation>tek bir kur verin: --rate=R ya da --stored-rate</translation>
    </message>
    <message>
        <source>--decimal is point or comma</source>
        <translation>--decimal için point ya da comma yazın</translation>
    </message>
    <message>
        <source>--csv needs a column: its number or its name</source>
        <translation>--csv bir sütun ister: numarasını ya da adını</translation>
    </message>
    <message>
        <source>the separator is &quot;,&quot;, &quot;;&quot; or &quot;tab&quot;</source>
        <translation>ayırıcı &quot;,&quot;, &quot;;&quot; ya da &quot;tab&quot; olabilir</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>bilinmeyen seçenek &quot;%1&quot;</translation>
    </message>
    <message>
        <source>say which way: --to-eur or --to-cyp</source>
        <translation>yönü belirtin: --to-eur ya da --to-cyp</translation>
    </message>
    <message>
        <source>--decimal goes with --document</source>
        <translation>--decimal yalnızca --document ile kullanılır</translation>
    </message>
    <message>
        <source>--separator and --no-header go with --csv</source>
        <translation>--separator ve --no-header yalnızca --csv ile kullanılır</translation>
    </message>
    <message>
        <source>--explain does not go with --csv</source>
        <translation>--explain, --csv ile birlikte kullanılamaz</translation>
    </message>
    <message>
        <source>the rate &quot;%1&quot; is not a positive number</source>
        <translation>&quot;%1&quot; kuru pozitif bir sayı değil</translation>
    </message>
    <message>
        <source>without a header the column is given by its number</source>
        <translation>başlık satırı yoksa sütun numarasıyla verilir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is ambiguous: %2 with --decimal=comma, %3 with --decimal=point</source>
        <translation>&quot;%1&quot; iki türlü okunabilir: --decimal=comma ile %2, --decimal=point ile %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in euro, not in Cyprus pounds</source>
        <translation>&quot;%1&quot; Kıbrıs lirası değil, Euro</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in Cyprus pounds, not in euro</source>
        <translation>&quot;%1&quot; Euro değil, Kıbrıs lirası</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is beyond the range of amounts</source>
        <translation>&quot;%1&quot; tutar aralığının dışında</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount</source>
        <translation>&quot;%1&quot; bir tutar değil</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>satır %1: %2</translation>
    </message>
    <message>
        <source>bytes that are not UTF-8</source>
        <translation>UTF-8 olmayan baytlar</translation>
    </message>
    <message>
        <source>longer than 1 MiB</source>
        <translation>1 MiB&apos;tan uzun</translation>
    </message>
    <message>
        <source>cannot read the standard input: %1</source>
        <translation>standart girdi okunamıyor: %1</translation>
    </message>
    <message>
        <source>a record longer than 1 MiB</source>
        <translation>1 MiB&apos;tan uzun bir kayıt</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>a quoted field never closes</source>
        <translation>tırnak içindeki bir alan hiç kapanmıyor</translation>
    </message>
    <message>
        <source>no field %1 in this record</source>
        <translation>bu kayıtta %1. alan yok</translation>
    </message>
    <message>
        <source>no column &quot;%1&quot; in the header</source>
        <translation>başlıkta &quot;%1&quot; sütunu yok</translation>
    </message>
    <message>
        <source>cannot read the rate in the settings file: %1</source>
        <translation>ayar dosyasındaki kur okunamıyor: %1</translation>
    </message>
    <message>
        <source>cannot write the results: %1</source>
        <translation>sonuçlar yazılamıyor: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: at a rate, amounts and results must stay below 10000000000000 (10^13) to keep the cent</source>
        <extracomment>%1 is the amount as given; 10^13 is ten million million.</extracomment>
        <translation>&quot;%1&quot;: kurla dönüştürmede tutarlar ve sonuçlar senti korumak için 10000000000000 (10^13) altında kalmalıdır</translation>
    </message>
    <message>
        <source>the stored rate &quot;%1&quot; is not a positive number; the built-in rate %2 applies</source>
        <extracomment>%1 is the text stored in the settings file, %2 the built-in rate (1.708601).</extracomment>
        <translation>kayıtlı kur &quot;%1&quot; pozitif bir sayı değil; yerleşik kur %2 geçerli</translation>
    </message>
    <message>
        <source>no rate is stored in the settings file; the built-in rate %1 applies</source>
        <extracomment>%1 is the built-in rate (1.708601).</extracomment>
        <translation>ayar dosyasında kayıtlı bir kur yok; yerleşik kur %1 geçerli</translation>
    </message>
    <message>
        <source>convert Cyprus pounds to euro</source>
        <translation>Kıbrıs lirasını euroya dönüştürür</translation>
    </message>
    <message>
        <source>convert euro to Cyprus pounds</source>
        <translation>euroyu Kıbrıs lirasına dönüştürür</translation>
    </message>
    <message>
        <source>convert at the rate R (euro per pound) by the window&apos;s
rule instead of the official EU rules; amounts and
results below 10000000000000 (10^13) only</source>
        <translation>AB&apos;nin resmî kuralları yerine pencerenin kuralıyla,
R kuruyla (lira başına euro) dönüştürür; tutarlar ve
sonuçlar yalnızca 10000000000000 (10^13) altında</translation>
    </message>
    <message>
        <source>the same at the rate stored in the settings file (the
built-in one where it is not a positive number)</source>
        <translation>aynısını ayar dosyasındaki kurla yapar (pozitif bir
sayı değilse yerleşik kurla)</translation>
    </message>
    <message>
        <source>write, for each amount, the rule, the exact value
before rounding and the result</source>
        <translation>her tutar için kuralı, yuvarlamadan önceki tam değeri
ve sonucu yazar</translation>
    </message>
    <message>
        <source>read and write the locale&apos;s decimal separator
instead of the point</source>
        <translation>nokta yerine yerel ayarların ondalık ayırıcısını
okur ve yazar</translation>
    </message>
    <message>
        <source>read amounts as documents write them: &quot;CYP 1,234.56&quot;,
&quot;ΛΚ1.000,00&quot;, &quot;Λ.Κ.600,-&quot;, &quot;€ 12,50&quot;, and pounds and
mils: &quot;£247.500 mils&quot;, &quot;250 μιλς&quot; (0.250 pounds)</source>
        <translation>tutarları belgelerde yazıldığı gibi okur: &quot;CYP 1,234.56&quot;,
&quot;ΛΚ1.000,00&quot;, &quot;Λ.Κ.600,-&quot;, &quot;€ 12,50&quot;; lira ve mil de:
&quot;£247.500 mils&quot;, &quot;250 μιλς&quot; (0.250 lira)</translation>
    </message>
    <message>
        <source>with --document: which one is the decimal separator
when a text alone cannot tell (&quot;1.250&quot;), and there only</source>
        <translation>--document ile: metin tek başına belli etmediğinde
(&quot;1.250&quot;) hangisinin ondalık ayırıcı olduğu; yalnız orada</translation>
    </message>
    <message>
        <source>COLUMN</source>
        <translation>SÜTUN</translation>
    </message>
    <message>
        <source>read CSV from the FILEs or the standard input and add
the converted COLUMN (a number from 1, or a name in the
header) as a last field</source>
        <translation>DOSYALARDAN ya da standart girdiden CSV okur ve SÜTUNUN
(1&apos;den başlayan numarası ya da başlıktaki adı)
dönüştürülmüş değerini son alan olarak ekler</translation>
    </message>
    <message>
        <source>the CSV separator: &quot;,&quot;, &quot;;&quot; or &quot;tab&quot; (by default
taken from the first record)</source>
        <translation>CSV ayırıcısı: &quot;,&quot;, &quot;;&quot; ya da &quot;tab&quot; (verilmezse ilk
kayıttan anlaşılır)</translation>
    </message>
    <message>
        <source>the CSV input has no header record</source>
        <translation>CSV girdisinde başlık satırı yoktur</translation>
    </message>
    <message>
        <source>write an empty result for a bad amount and go on</source>
        <translation>hatalı bir tutar için boş sonuç yazar ve devam eder</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>bu yardımı gösterir ve çıkar</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>sürümü gösterir ve çıkar</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 bir değer almaz</translation>
    </message>
    <message>
        <source>%1 needs a value: %1=%2</source>
        <extracomment>%1 is the option, %2 its value&apos;s name: &quot;--rate needs a value: --rate=R&quot;.</extracomment>
        <translation>%1 bir değer ister: %1=%2</translation>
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
        <translation>Kullanım: valutor [--help | --version]
          valutor --to-eur|--to-cyp [SEÇENEK]... [TUTAR]...
          valutor --to-eur|--to-cyp --csv=SÜTUN [SEÇENEK]... [DOSYA]...
Kıbrıs lirası ile euro arasında sabit kurla dönüştürme yapar.
Seçeneksiz başlatılınca dönüştürme penceresini açar.

--to-eur ya da --to-cyp ile her TUTARI ya da standart girdinin her satırını
dönüştürür ve her satıra bir sonuç yazar. Ekran gerektirmez.
Bir değer --rate=R ya da --rate R biçiminde verilir.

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
Başka bir kural verilmezse AB&apos;nin resmî kuralları geçerlidir:
1 EUR = 0.585274 CYP, tam ondalık hesap, sente tek yuvarlama,
yarım sıfırdan uzağa (-1463.185, -1463.19 olur); her sonuç, her
büyüklükte, sentine kadar yazılır.
--rate ve --stored-rate ile seçilen pencerenin kuralı, Resmî AB
Kuralları kapalıyken dönüştürme penceresinin kullandığı kuraldır: tutar
kurla çarpılır (liraya dönüştürmede kura bölünür), ikili kayan noktayla
hesaplanır, sente yuvarlanır, yarım sıfırdan uzağa.

Örnekler:
  valutor --to-eur 12.44 27.91       21.26 ve 47.69, her satıra bir
  valutor --to-eur --csv=Amount ledger.csv &gt; ledger-eur.csv
                                     &quot;Amount (EUR)&quot; sütununu ekler

Çıkış durumu: tüm tutarlar dönüştürüldüyse 0, bir tutar ya da girdi
dönüştürülemediyse ya da sonuçlar yazılamadıysa 1, kullanım hatasında 2.

Ayrıntılar kılavuz sayfasında: man valutor
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount; with --locale or --document it reads as %2</source>
        <extracomment>%1 is the text given, %2 the amount it reads as: &quot;12,44&quot; ... reads as 12.44.</extracomment>
        <translation>&quot;%1&quot; bir tutar değil; --locale ya da --document ile %2 olarak okunur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount; with --locale it reads as %2</source>
        <translation>&quot;%1&quot; bir tutar değil; --locale ile %2 olarak okunur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount; with --document it reads as %2</source>
        <translation>&quot;%1&quot; bir tutar değil; --document ile %2 olarak okunur</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Kural</translation>
    </message>
    <message>
        <source>Exact value</source>
        <translation>Tam değer</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Other rule</source>
        <translation>Diğer kural</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Satır %1</translation>
    </message>
    <message>
        <source>Sum of the rounded results</source>
        <translation>Yuvarlanmış sonuçların toplamı</translation>
    </message>
    <message>
        <source>Total %1 converted once</source>
        <translation>Toplam %1, tek seferde dönüştürülmüş</translation>
    </message>
    <message>
        <source>%1 (not the sum)</source>
        <extracomment>%1 is a list&apos;s total converted once, where it is not the sum of the rounded results.</extracomment>
        <translation>%1 (toplamla aynı değil)</translation>
    </message>
</context>
<context>
    <name>MaskEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes.</source>
        <translation>Geçersiz değer.  Değişikliklerden vazgeçmek için Esc tuşuna basın.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Valutor Converter</source>
        <translation>Valutor Dönüştürücü</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>An error occured trying to write to the drive! Please
check that you have sufficient access rights or contact
the administrator for further support.

The program will now close...</source>
        <extracomment>The box when the settings file cannot be written, before the program ends. Lines 1 to 3 and 5: up to 300 pixels each (some 45 characters); keep the empty line 4.</extracomment>
        <translation>Diske yazılırken bir hata oluştu! Lütfen yeterli
erişim haklarınız olduğunu denetleyin ya da destek için
sistem yöneticinize başvurun.

Program şimdi kapanacak...</translation>
    </message>
    <message>
        <source>An error occured trying to write to the drive! Please
check that you have sufficient access rights or contact
the administrator for further support.

Click OK to return...</source>
        <extracomment>The box when the settings file cannot be written; the window stays open. Lines 1 to 3 and 5: up to 300 pixels each (some 45 characters); keep the empty line 4.</extracomment>
        <translation>Diske yazılırken bir hata oluştu! Lütfen yeterli
erişim haklarınız olduğunu denetleyin ya da destek için
sistem yöneticinize başvurun.

Geri dönmek için Tamam&apos;a tıklayın...</translation>
    </message>
    <message>
        <source>The settings file may be damaged.</source>
        <translation>Ayar dosyası bozulmuş olabilir.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1 dosyası</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Konum:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Geri git</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>İleri git</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Üst klasör</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Üst klasöre git</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Yeni klasör oluştur</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Yeni bir klasör oluştur</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Liste görünümü</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Liste görünümüne geç</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Ayrıntılı görünüm</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Ayrıntılı görünüme geç</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Kenar çubuğu</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Yerler ve yer imleri</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dosya türü:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Dosya &amp;adı:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Aç</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Göster: </translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Yeniden adlandır</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Gizli dosyaları göster</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Ye&amp;ni klasör</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 zaten var.
Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>&apos;%1&apos; silinsin mi?</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Son yerler</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Klasör:</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Değiştirilme tarihi</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Yapıştır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri Al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Yi&amp;nele</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Kâğıt</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Sayfa boyutu:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Genişlik:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Yükseklik:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Kâğıt kaynağı:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Yönlendirme</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Ters yatay</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Ters dikey</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Kenar boşlukları</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>üst kenar boşluğu</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>sol kenar boşluğu</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>sağ kenar boşluğu</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>alt kenar boşluğu</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Sayfa düzeni</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Sayfa sırası:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Yaprak başına sayfa:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milimetre (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>İnç (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Punto (pt)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Yazdır</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Seçenekler &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Seçenekler &lt;&lt;</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Yerel dosya</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF dosyası yaz</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Dosyaya yazdır (PDF)</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Tüm sayfalar</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Tek sayfalar</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Çift sayfalar</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Soldan sağa, yukarıdan aşağıya</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Soldan sağa, aşağıdan yukarıya</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Sağdan sola, aşağıdan yukarıya</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Sağdan sola, yukarıdan aşağıya</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Aşağıdan yukarıya, soldan sağa</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Aşağıdan yukarıya, sağdan sola</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Yukarıdan aşağıya, soldan sağa</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Yukarıdan aşağıya, sağdan sola</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Yazıcı özellikleri</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>İş seçenekleri</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Sayfa</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Bazı seçenekler çakışıyor. Lütfen düzeltin.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Kopyalar</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Kopya sayısı:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Harmanla</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ters sıra</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Yazdırma aralığı</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Tümünü yazdır</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Sayfalar: şundan</translation>
    </message>
    <message>
        <source>to</source>
        <translation>şuna</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Sayfalar</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Sayfaları veya aralıkları virgülle ayırarak girin. Bir aralık, arasında kısa çizgi olan iki sayıdır. Örneğin 3,5-7,9; 3, 5, 6, 7 ve 9. sayfaları yazdırır.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Geçerli sayfa</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seçim</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Sayfa kümesi:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Çıktı ayarları</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Renk modu</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renkli</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gri tonlamalı</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Çift taraflı yazdırma</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Uzun kenardan ciltleme</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Kısa kenardan ciltleme</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Yazıcı</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Ad:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>Ö&amp;zellikler</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Konum:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Çıktı &amp;dosyası:</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri Al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Yi&amp;nele</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>&amp;Bağlantı Konumunu Kopyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Yapıştır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
</context>
<context>
    <name>Statement</name>
    <message>
        <source>Official EU rules</source>
        <translation>Resmî AB kuralları</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <extracomment>%1 is the stored rate in EURO per Cyprus pound.</extracomment>
        <translation>Kur %1</translation>
    </message>
    <message>
        <source>not an amount</source>
        <translation>tutar değil</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>aralık dışında</translation>
    </message>
    <message>
        <source>List of 1 line</source>
        <translation>1 satırlık liste</translation>
    </message>
    <message>
        <source>List of %1 lines</source>
        <extracomment>%1 is the number of lines of a list of amounts, more than one or none.</extracomment>
        <translation>%1 satırlık liste</translation>
    </message>
    <message>
        <source>Conversion Statement</source>
        <translation>Dönüştürme Dökümü</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <extracomment>%1 is the date and time the statement was made, as 2027-01-04 04:18:36 +02:00.</extracomment>
        <translation>Düzenlenme tarihi: %1</translation>
    </message>
    <message>
        <source>The other rule gives another cent: %1 instead of %2.</source>
        <extracomment>%1 is the result by the other rule, %2 the result shown, each with its currency.</extracomment>
        <translation>Diğer kural farklı bir sent veriyor: %2 yerine %1.</translation>
    </message>
    <message>
        <source>Amount: %1</source>
        <translation>Tutar: %1</translation>
    </message>
    <message>
        <source>Rule: %1</source>
        <translation>Kural: %1</translation>
    </message>
    <message>
        <source>Exact value before rounding: %1</source>
        <translation>Yuvarlamadan önceki tam değer: %1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Sonuç: %1</translation>
    </message>
    <message>
        <source>By the other rule: %1</source>
        <translation>Diğer kurala göre: %1</translation>
    </message>
    <message>
        <source>Line %1: %2 — %3</source>
        <extracomment>%1 is the line number, %2 the line&apos;s text, %3 why it did not convert (&quot;not an amount&quot;, &quot;ambiguous: 15 or 15000 pounds&quot;, &quot;marked in euro&quot;).</extracomment>
        <translation>Satır %1: %2 — %3</translation>
    </message>
    <message>
        <source>Line %1: %2 → %3 (exact %4; by the other rule %5)</source>
        <extracomment>%1 line number, %2 amount, %3 result, %4 exact value, %5 result by the other rule.</extracomment>
        <translation>Satır %1: %2 → %3 (tam değer %4; diğer kurala göre %5)</translation>
    </message>
    <message>
        <source>Sum of the rounded results: %1</source>
        <translation>Yuvarlanmış sonuçların toplamı: %1</translation>
    </message>
    <message>
        <source>The two totals differ: adding the rounded results is not the same as converting the total once.</source>
        <translation>İki toplam farklı: yuvarlanmış sonuçları toplamak, toplamı bir kez dönüştürmekle aynı şey değildir.</translation>
    </message>
    <message>
        <source>Basis of the rules used</source>
        <translation>Kullanılan kuralların dayanağı</translation>
    </message>
    <message>
        <source>Rate %1: the stored rate, 1 CYP = %1 EUR, set on %2. This is not the method of the regulations.</source>
        <extracomment>%1 is the rate in EURO per Cyprus pound, %2 the day it was set (2027-01-04).</extracomment>
        <translation>Kur %1: kayıtlı kur, 1 CYP = %1 EUR, %2 tarihinde belirlendi. Bu, tüzüklerin öngördüğü yöntem değildir.</translation>
    </message>
    <message>
        <source>No conversions.</source>
        <translation>Dönüştürme yok.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Satır</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Kural</translation>
    </message>
    <message>
        <source>Exact value</source>
        <translation>Tam değer</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Other rule</source>
        <translation>Diğer kural</translation>
    </message>
    <message>
        <source>Another cent</source>
        <translation>Farklı sent</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>Sum of the rounded results</source>
        <translation>Yuvarlanmış sonuçların toplamı</translation>
    </message>
    <message>
        <source>Total of the amounts, converted once</source>
        <translation>Tutarların toplamı, tek seferde dönüştürülmüş</translation>
    </message>
    <message>
        <source>Rate %1: the built-in rate, 1 CYP = %1 EUR, in force since no other rate was stored. This is not the method of the regulations.</source>
        <extracomment>%1 is the rate in EURO per Cyprus pound.</extracomment>
        <translation>Kur %1: yerleşik kur, 1 CYP = %1 EUR; başka kur kaydedilmediği için geçerli. Bu, tüzüklerin öngördüğü yöntem değildir.</translation>
    </message>
    <message>
        <source>Rate %1: the stored rate, 1 CYP = %1 EUR, stored with no day. This is not the method of the regulations.</source>
        <extracomment>%1 is the rate in EURO per Cyprus pound.</extracomment>
        <translation>Kur %1: kayıtlı kur, 1 CYP = %1 EUR, tarihsiz kaydedildi. Bu, tüzüklerin öngördüğü yöntem değildir.</translation>
    </message>
    <message>
        <source>Amount currency</source>
        <translation>Tutarın para birimi</translation>
    </message>
    <message>
        <source>Result currency</source>
        <translation>Sonucun para birimi</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Total currency</source>
        <translation>Toplamın para birimi</translation>
    </message>
    <message>
        <source>Total of the amounts</source>
        <translation>Tutarların toplamı</translation>
    </message>
    <message>
        <source>Total of the amounts, converted once: out of range</source>
        <translation>Tutarların toplamı, tek seferde dönüştürülünce: aralık dışında</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The foot of every page of the statement: %1 this page&apos;s number, %2 the number of pages.</extracomment>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>The PDF file holds %1 of the statement&apos;s %2 pages.</source>
        <extracomment>%1 pages of the %2 laid out reached the PDF file.</extracomment>
        <translation>PDF dosyası dökümün %2 sayfasından yalnızca %1 tanesini içeriyor.</translation>
    </message>
    <message>
        <source>A symbolic link on the way to the file is not followed: in a folder that everyone may write to, only your links and those of the folder&apos;s owner are.</source>
        <translation>Dosyanın yolundaki bir sembolik bağlantı izlenmiyor: herkesin yazabildiği bir klasörde yalnızca sizin ve klasör sahibinin bağlantıları izlenir.</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Döküm</translation>
    </message>
    <message>
        <source>The spreadsheet came out short: the folder for temporary files may be full.</source>
        <translation>Hesap tablosu eksik çıktı: geçici dosyaların klasörü dolmuş olabilir.</translation>
    </message>
    <message>
        <source>ambiguous</source>
        <translation>belirsiz</translation>
    </message>
    <message>
        <source>marked in the other currency</source>
        <translation>diğer para birimiyle işaretli</translation>
    </message>
    <message>
        <source>ambiguous: %1 or %2 pounds</source>
        <extracomment>%1 and %2 are the two amounts a text like &quot;£15.000&quot; may mean (15, 15000).</extracomment>
        <translation>belirsiz: %1 ya da %2 lira</translation>
    </message>
    <message>
        <source>ambiguous: %1 or %2 euro</source>
        <extracomment>%1 and %2 are the two amounts a text like &quot;€15.000&quot; may mean (15, 15000).</extracomment>
        <translation>belirsiz: %1 ya da %2 euro</translation>
    </message>
    <message>
        <source>marked in euro</source>
        <extracomment>A pasted amount whose currency mark is the one converted to.</extracomment>
        <translation>euro olarak işaretli</translation>
    </message>
    <message>
        <source>marked in pounds</source>
        <translation>lira olarak işaretli</translation>
    </message>
    <message>
        <source>%1 (read as %2)</source>
        <extracomment>%1 is an amount as pasted (&quot;ΛΚ1.000,00&quot;), %2 the plain amount it was read as (&quot;1000.00&quot;).</extracomment>
        <translation>%1 (%2 olarak okundu)</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <extracomment>%1 is the result by the rule not in force, which differs from the result shown.</extracomment>
        <translation>%1 (farklı)</translation>
    </message>
    <message>
        <source>%1 (differs by %2)</source>
        <extracomment>%1 is the result by the rule not in force, %2 how far it lies from the result shown (0.01).</extracomment>
        <translation>%1 (fark: %2)</translation>
    </message>
    <message>
        <source>The line did not convert: no totals.</source>
        <translation>Satır dönüştürülemedi: toplam yok.</translation>
    </message>
    <message>
        <source>None of the %1 lines converted: no totals.</source>
        <extracomment>%1 is the number of lines of a list, none of which converted.</extracomment>
        <translation>%1 satırın hiçbiri dönüştürülemedi: toplam yok.</translation>
    </message>
    <message>
        <source>The line converted.</source>
        <translation>Satır dönüştürüldü.</translation>
    </message>
    <message>
        <source>All %1 lines converted.</source>
        <extracomment>%1 is the number of lines of a list, all of which converted.</extracomment>
        <translation>%1 satırın tümü dönüştürüldü.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1 is a list of line numbers, %2 how many more lines did not convert.</extracomment>
        <translation>%1 ve %2 satır daha</translation>
    </message>
    <message>
        <source>Converted %1 of %2 lines; line %3 did not.</source>
        <extracomment>%1 lines converted of %2; %3 the number of the one line that did not convert.</extracomment>
        <translation>%2 satırın %1 tanesi dönüştürüldü; %3. satır dönüştürülemedi.</translation>
    </message>
    <message>
        <source>Converted %1 of %2 lines; lines %3 did not.</source>
        <extracomment>%1 lines converted of %2; %3 the numbers of the lines that did not convert.</extracomment>
        <translation>%2 satırın %1 tanesi dönüştürüldü; dönüştürülemeyen satırlar: %3.</translation>
    </message>
    <message>
        <source>Official EU rules: 1 EUR = 0.585274 CYP, Council Regulation (EC) No 1135/2007; converted by Council Regulation (EC) No 1103/97, Articles 4 and 5: the rate used as it stands, never inverted or rounded, and the result rounded once to the nearest cent, a half away from zero.</source>
        <translation>Resmî AB kuralları: 1 EUR = 0,585274 CYP, 1135/2007 sayılı Konsey Tüzüğü (AT); 1103/97 sayılı Konsey Tüzüğü (AT), Madde 4 ve 5 uyarınca dönüştürülür: kur olduğu gibi kullanılır, hiçbir zaman tersine çevrilmez ya da yuvarlanmaz; sonuç en yakın sente bir kez yuvarlanır, yarım sent sıfırdan uzağa yuvarlanır.</translation>
    </message>
    <message>
        <source>Total of the amounts (%1), converted once: %2</source>
        <translation>Tutarların toplamı (%1) tek seferde dönüştürülünce: %2</translation>
    </message>
    <message>
        <source>Read as</source>
        <extracomment>The column of the amount a pasted text was read as and converted.</extracomment>
        <translation>Okunan tutar</translation>
    </message>
</context>
<context>
    <name>TFrmAbout</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>About Valutor</source>
        <translation>Valutor Hakkında</translation>
    </message>
    <message>
        <source>e-mail:</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <source>web:</source>
        <translation>Web sitesi:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>Valutor Currency Converter v1.0</source>
        <translation>Valutor Döviz Dönüştürücü v1.0</translation>
    </message>
    <message>
        <source>This program is freeware, written by:</source>
        <translation>Bu ücretsiz programı yazan:</translation>
    </message>
    <message>
        <source>Write an e-mail to the maker</source>
        <translation>Yapımcıya e-posta yazın</translation>
    </message>
    <message>
        <source>Open the maker&apos;s web site</source>
        <translation>Yapımcının web sitesini açın</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TFrmEnterKeyPic</name>
    <message>
        <source>The Enter Key...</source>
        <translation>Enter Tuşu...</translation>
    </message>
    <message>
        <source>Picture of a keyboard with the main Enter key and the keypad Enter key</source>
        <translation>Ana Enter tuşunu ve sayısal tuş takımındaki Enter tuşunu gösteren klavye resmi</translation>
    </message>
</context>
<context>
    <name>TFrmHistory</name>
    <message>
        <source>Conversion History</source>
        <translation>Dönüştürme Geçmişi</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Dönüştürmeler</translation>
    </message>
    <message>
        <source>&amp;Pounds to euro</source>
        <translation>&amp;Liradan euroya</translation>
    </message>
    <message>
        <source>&amp;Euro to pounds</source>
        <translation>&amp;Eurodan liraya</translation>
    </message>
    <message>
        <source>Paste &amp;List</source>
        <translation>Listeyi &amp;Yapıştır</translation>
    </message>
    <message>
        <source>&amp;Copy Statement</source>
        <translation>Dökümü K&amp;opyala</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Kaydet...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Ya&amp;zdır...</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Ka&amp;pat</translation>
    </message>
    <message>
        <source>Converting the list...</source>
        <translation>Liste dönüştürülüyor...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF belgesi (*.pdf)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV dosyası (*.csv)</translation>
    </message>
    <message>
        <source>Save Statement</source>
        <translation>Dökümü Kaydet</translation>
    </message>
    <message>
        <source>statement</source>
        <translation>döküm</translation>
    </message>
    <message>
        <source>Conversion Statement</source>
        <translation>Dönüştürme Dökümü</translation>
    </message>
    <message>
        <source>The statement could not be saved to:</source>
        <translation>Döküm şu dosyaya kaydedilemedi:</translation>
    </message>
    <message>
        <source>Spreadsheet (*.xlsx)</source>
        <translation>Hesap tablosu (*.xlsx)</translation>
    </message>
    <message>
        <source>&amp;Decimal separator:</source>
        <translation>On&amp;dalık ayırıcı:</translation>
    </message>
    <message>
        <source>Which of point and comma marks the decimals. Told from the amount, one like 1.250 or £15.000 that may mean either is listed, not converted.</source>
        <translation>Ondalıkları nokta mı virgül mü ayırır. Tutardan anlaşılacaksa, 1.250 ya da £15.000 gibi iki türlü okunabilen bir tutar dönüştürülmez, listelenir.</translation>
    </message>
    <message>
        <source>Tell from the amount</source>
        <translation>Tutardan anla</translation>
    </message>
    <message>
        <source>Point (1,250.00)</source>
        <translation>Nokta (1,250.00)</translation>
    </message>
    <message>
        <source>Comma (1.250,00)</source>
        <translation>Virgül (1.250,00)</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>&amp;Temizle</translation>
    </message>
    <message>
        <source>The clipboard holds no text: nothing was recorded.</source>
        <translation>Panoda metin yok: hiçbir şey kaydedilmedi.</translation>
    </message>
    <message>
        <source>The clipboard holds no amounts, only blank lines: nothing was recorded.</source>
        <translation>Panoda tutar yok, yalnızca boş satırlar var: hiçbir şey kaydedilmedi.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 names the list (&quot;List of 16 lines&quot;), %2 tells what its totals leave out.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The list was cancelled: nothing was recorded.</source>
        <translation>Liste iptal edildi: hiçbir şey kaydedilmedi.</translation>
    </message>
</context>
<context>
    <name>TFrmRates</name>
    <message>
        <source>Change Rate</source>
        <translation>Kuru Değiştir</translation>
    </message>
    <message>
        <source>Type the EURO rate against the Cyprus pound:</source>
        <translation>1 Kıbrıs lirasının euro karşılığını yazın:</translation>
    </message>
    <message>
        <source>Type the new rate here</source>
        <translation>Yeni kuru buraya yazın</translation>
    </message>
    <message>
        <source>(use the format: 9.999999)</source>
        <translation>(biçim: 9.999999)</translation>
    </message>
    <message>
        <source>Current rate: </source>
        <translation>Geçerli kur: </translation>
    </message>
    <message>
        <source>Save rate</source>
        <translation>Kuru kaydedin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel this operation</source>
        <translation>Bu işlemi iptal edin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Help for this window</source>
        <translation>Bu pencere için yardım</translation>
    </message>
    <message>
        <source>No value entered! To change the current rate,
please enter a decimal number and then click
the save button.

Click OK to return...</source>
        <extracomment>The box for Save with no new rate. Lines 1 to 3 and 5: up to 300 pixels each (some 45 characters); keep the empty line 4.</extracomment>
        <translation>Değer girilmedi! Geçerli kuru değiştirmek için
lütfen ondalık bir sayı girin ve ardından
Kaydet düğmesine tıklayın.

Geri dönmek için Tamam&apos;a tıklayın...</translation>
    </message>
    <message>
        <source>For the changes to take effect, the program
needs to close and you will need to start 
it again.

The program will now close...</source>
        <extracomment>The box after a new rate is stored; the program then ends. Lines 1 to 3 and 5: up to 300 pixels each (some 45 characters); keep the empty line 4.</extracomment>
        <translation>Değişikliklerin geçerli olması için programın
kapanması ve yeniden başlatılması gerekiyor.

Program şimdi kapanacak...</translation>
    </message>
</context>
<context>
    <name>TFrmValutor</name>
    <message>
        <source> Valutor Currency Converter</source>
        <translation> Valutor Döviz Dönüştürücü</translation>
    </message>
    <message>
        <source>Change the current rate</source>
        <translation>Geçerli kuru değiştirin</translation>
    </message>
    <message>
        <source>Change Rate</source>
        <translation>Kuru Değiştir</translation>
    </message>
    <message>
        <source>Check on-line rates</source>
        <translation>Canlı kurlara bakın</translation>
    </message>
    <message>
        <source>On-line Rates</source>
        <translation>Canlı Kurlar</translation>
    </message>
    <message>
        <source>Help for this window</source>
        <translation>Bu pencere için yardım</translation>
    </message>
    <message>
        <source>Type the amount in either field &amp; press the</source>
        <translation>Tutarı alanlardan birine yazıp</translation>
    </message>
    <message>
        <source>Enter Key</source>
        <translation>Enter&apos;a</translation>
    </message>
    <message>
        <source>or click convert.</source>
        <translation>basın ya da oka tıklayın.</translation>
    </message>
    <message>
        <source>Type amount in Cyprus Pounds</source>
        <translation>Kıbrıs lirası tutarını yazın</translation>
    </message>
    <message>
        <source>left &lt; convert &gt; right</source>
        <translation>sol &lt; dönüştür &gt; sağ</translation>
    </message>
    <message>
        <source>Type the amount in Euro</source>
        <translation>Euro tutarını yazın</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Programı kapatın</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Change Rate</source>
        <translation>Kuru &amp;Değiştir</translation>
    </message>
    <message>
        <source>Change &amp;Link</source>
        <translation>Bağ&amp;lantıyı Değiştir</translation>
    </message>
    <message>
        <source>&amp;On-line Rates</source>
        <translation>&amp;Canlı Kurlar</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>H&amp;akkında...</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Dönüştür</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Temizle</translation>
    </message>
    <message>
        <source>Status: Converting CYP pounds to EURO...</source>
        <translation>Durum: Kıbrıs lirasından euroya dönüştürülüyor...</translation>
    </message>
    <message>
        <source>Status: Converting EURO to CYP pounds...</source>
        <translation>Durum: Eurodan Kıbrıs lirasına dönüştürülüyor...</translation>
    </message>
    <message>
        <source>Status: Converted!</source>
        <translation>Durum: Dönüştürüldü!</translation>
    </message>
    <message>
        <source>Rate: %1</source>
        <extracomment>Status bar, 100 pixels: %1 is the rate in EURO per Cyprus pound.</extracomment>
        <translation>Kur: %1</translation>
    </message>
    <message>
        <source>Status: Ready...</source>
        <translation>Durum: Hazır...</translation>
    </message>
    <message>
        <source>Government of Cyprus portal</source>
        <translation>Kıbrıs Hükümeti portalı</translation>
    </message>
    <message>
        <source>European Union portal</source>
        <translation>Avrupa Birliği portalı</translation>
    </message>
    <message>
        <source>Official &amp;EU Rules</source>
        <translation>Resmî &amp;AB Kuralları</translation>
    </message>
    <message>
        <source>Please make sure you enter only numerical values in
the two decimal number format:   999.99

(Do not use: Aa-Zz characters, spaces or symbols)

Click OK to return...</source>
        <extracomment>The box for an amount that is not a number. Lines 1, 2, 4 and 6: up to 300 pixels each (some 45 characters); keep the empty lines 3 and 5. Line 2 shows how an amount is typed, with the decimal sign the language&apos;s users write.</extracomment>
        <translation>Lütfen yalnızca sayısal değer girin; tutar iki
ondalıklı sayı biçiminde olmalıdır:   999,99

(Aa-Zz harfleri, boşluk ya da simge kullanmayın)

Geri dönmek için Tamam&apos;a tıklayın...</translation>
    </message>
    <message>
        <source>The last rate used with this program was:

EURO %1  set on %2</source>
        <extracomment>The box at every start. Lines 1 and 3: up to 300 pixels each (some 45 characters); keep the empty line 2. %1 is the rate in EURO per Cyprus pound (1.708601, in the locale&apos;s numbers), %2 the day it was set (the locale&apos;s short date).</extracomment>
        <translation>Bu programda en son kullanılan kur:

1 Kıbrıs lirası = %1 euro (%2 tarihinden beri)</translation>
    </message>
    <message>
        <source>Conversion &amp;History...</source>
        <translation>Dönüştürme &amp;Geçmişi...</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Valutor Main</source>
        <translation>Valutor Ana Penceresi</translation>
    </message>
    <message>
        <source>This is the main window where you can calculate the rates between EURO 
and Cyprus pounds.</source>
        <translation>Bu, euro ile Kıbrıs lirası arasında dönüştürme 
yapabileceğiniz ana penceredir.</translation>
    </message>
    <message>
        <source> LEFT (CYP)</source>
        <translation> SOL (CYP)</translation>
    </message>
    <message>
        <source> ENTER or CLICK</source>
        <translation> ENTER ya da TIKLA</translation>
    </message>
    <message>
        <source> RIGHT(EURO)</source>
        <translation> SAĞ (EURO)</translation>
    </message>
    <message>
        <source>Type amount in Cyprus Pounds</source>
        <translation>Kıbrıs lirası tutarını yazın</translation>
    </message>
    <message>
        <source>Convert picture</source>
        <translation>Dönüştür resmi</translation>
    </message>
    <message>
        <source>Type the amount in Euro</source>
        <translation>Euro tutarını yazın</translation>
    </message>
    <message>
        <source>Cyprus pound picture</source>
        <translation>Kıbrıs lirası resmi</translation>
    </message>
    <message>
        <source>Euro picture</source>
        <translation>Euro resmi</translation>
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
        <translation>Kıbrıs lirasını euroya DÖNÜŞTÜRME:
====================
1. Kıbrıs lirası alanına (SOL) bir sayı yazın.
2. ENTER tuşuna basın ya da dönüştürme okuna tıklayın.
3. Euro karşılığını SAĞ alanda görürsünüz.

Euroyu  Kıbrıs lirasına DÖNÜŞTÜRME:
====================
1. SAĞ alana bir sayı yazın.
2. ENTER tuşuna basın ya da dönüştürme okuna tıklayın.
3. Kıbrıs lirası karşılığını SOL alanda görürsünüz.</translation>
    </message>
    <message>
        <source>Change rate picture</source>
        <translation>Kur değiştirme resmi</translation>
    </message>
    <message>
        <source>Change Rate</source>
        <translation>Kuru Değiştir</translation>
    </message>
    <message>
        <source>This button allows you to change the current rate.</source>
        <translation>Bu düğmeyle geçerli kuru değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>On-line rates picture</source>
        <translation>Canlı kurlar resmi</translation>
    </message>
    <message>
        <source>On-line Rates</source>
        <translation>Canlı Kurlar</translation>
    </message>
    <message>
        <source>This button will open the default webpage for viewing 
ratings on-line (you can also set this address to any
address of your choice -Tools &gt; [Change Link] menu).</source>
        <translation>Bu düğme, kurları çevrimiçi gösteren varsayılan 
web sayfasını açar (Araçlar &gt; [Bağlantıyı 
Değiştir] menüsünden dilediğiniz adresi girebilirsiniz).</translation>
    </message>
    <message>
        <source>Exit picture</source>
        <translation>Çıkış resmi</translation>
    </message>
    <message>
        <source>This button exits the program.</source>
        <translation>Bu düğme programı kapatır.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>About the converter window</source>
        <translation>Ana pencere hakkında</translation>
    </message>
    <message>
        <source>How to convert</source>
        <translation>Nasıl dönüştürülür</translation>
    </message>
    <message>
        <source>About Change Rate</source>
        <translation>Kuru Değiştir hakkında</translation>
    </message>
    <message>
        <source>About On-line Rates</source>
        <translation>Canlı Kurlar hakkında</translation>
    </message>
    <message>
        <source>About the exit picture</source>
        <translation>Çıkış resmi hakkında</translation>
    </message>
</context>
<context>
    <name>TfrmLink</name>
    <message>
        <source>Change On-line Rates Link</source>
        <translation>Bağlantıyı Değiştir</translation>
    </message>
    <message>
        <source>Select the current text, then type or paste a new link:</source>
        <translation>Metni seçin, yeni bağlantıyı yazın ya da yapıştırın:</translation>
    </message>
    <message>
        <source>Type, change or paste a new link here</source>
        <translation>Yeni bağlantıyı buraya yazın, düzeltin ya da yapıştırın</translation>
    </message>
    <message>
        <source>Save link</source>
        <translation>Bağlantıyı kaydedin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel this operation</source>
        <translation>Bu işlemi iptal edin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Help for this window</source>
        <translation>Bu pencere için yardım</translation>
    </message>
    <message>
        <source>Value not changed! To change the current link,
type, edit or paste a new link and then click
the save button.

Click OK to return...</source>
        <extracomment>The box for Save with the link unchanged. Lines 1 to 3 and 5: up to 300 pixels each (some 45 characters); keep the empty line 4.</extracomment>
        <translation>Bağlantı değişmedi! Değiştirmek için yeni bir
bağlantı yazın, düzeltin ya da yapıştırın ve
Kaydet düğmesine tıklayın.

Geri dönmek için Tamam&apos;a tıklayın...</translation>
    </message>
    <message>
        <source>The changes will take effect, the next time
you will start the program.

Click OK to return to main window...</source>
        <extracomment>The box after a new link is stored. Lines 1, 2 and 4: up to 300 pixels each (some 45 characters); keep the empty line 3.</extracomment>
        <translation>Değişiklikler, programı bir sonraki
başlatışınızda geçerli olacak.

Ana pencereye dönmek için Tamam&apos;a tıklayın...</translation>
    </message>
</context>
<context>
    <name>TfrmLinkHelp</name>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Change Link</source>
        <translation>Bağlantıyı Değiştir</translation>
    </message>
    <message>
        <source>This is where you can manually change the web-link of the button on 
the main window.</source>
        <translation>Burada ana penceredeki düğmenin açtığı web bağlantısını 
elle değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Type, change or paste a new link here</source>
        <translation>Yeni bağlantıyı buraya yazın, düzeltin ya da yapıştırın</translation>
    </message>
    <message>
        <source>Here, you can type a new, edit or paste a web address.</source>
        <translation>Buraya yeni bir web adresi yazın, düzeltin ya da yapıştırın.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Kaydet resmi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>This button saves the current entered or modified 
address. (Note: the effect will work after the program 
will be restarted)</source>
        <translation>Bu düğme girilen ya da değiştirilen adresi 
kaydeder. (Not: değişiklik, program yeniden 
başlatıldıktan sonra geçerli olur)</translation>
    </message>
    <message>
        <source>Cancel picture</source>
        <translation>İptal resmi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>At anytime you click this button, the operation will be 
cancelled.</source>
        <translation>Bu düğmeye tıkladığınız anda işlem iptal 
edilir.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>About the Change Link dialog</source>
        <translation>Bağlantıyı Değiştir hakkında</translation>
    </message>
    <message>
        <source>About the link field</source>
        <translation>Bağlantı alanı hakkında</translation>
    </message>
    <message>
        <source>About Save</source>
        <translation>Kaydet hakkında</translation>
    </message>
    <message>
        <source>About Cancel</source>
        <translation>İptal hakkında</translation>
    </message>
</context>
<context>
    <name>TfrmRatesHelp</name>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Change Rate</source>
        <translation>Kuru Değiştir</translation>
    </message>
    <message>
        <source>This is where you can manually change the RATE in EURO to be 
calculated.</source>
        <translation>Burada dönüştürmede kullanılacak euro KURUNU 
elle değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Type the new rate here</source>
        <translation>Yeni kuru buraya yazın</translation>
    </message>
    <message>
        <source>Type the new rate in this field. Please keep the format  i.e. 
&apos;9.99&apos;</source>
        <translation>Yeni kuru bu alana yazın. Lütfen biçimi koruyun  örn. 
&apos;9.99&apos;</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Kaydet resmi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>This button allows you to SAVE the change. (You will need to 
run the program again)</source>
        <translation>KAYDET düğmesi değişikliği kaydeder. (Programı 
yeniden başlatmanız gerekir)</translation>
    </message>
    <message>
        <source>Cancel picture</source>
        <translation>İptal resmi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>This button allows you to cancel the operation and return to 
main window.</source>
        <translation>Bu düğmeyle işlemden vazgeçip ana pencereye 
dönersiniz.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>About the Change Rate dialog</source>
        <translation>Kuru Değiştir hakkında</translation>
    </message>
    <message>
        <source>About the rate field</source>
        <translation>Kur alanı hakkında</translation>
    </message>
    <message>
        <source>About Save</source>
        <translation>Kaydet hakkında</translation>
    </message>
    <message>
        <source>About Cancel</source>
        <translation>İptal hakkında</translation>
    </message>
</context>
</TS>
