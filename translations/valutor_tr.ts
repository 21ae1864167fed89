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
        <source>Usage: valutor [--help | --version]
       valutor --to-eur|--to-cyp [OPTION]... [AMOUNT]...
       valutor --to-eur|--to-cyp --csv=COLUMN [OPTION]... [FILE]...
Converts between Cyprus pounds and euro at a fixed rate.
Without options it opens the converter window.

With --to-eur or --to-cyp it converts each AMOUNT, or each line of the
standard input, and writes one result per line. It needs no display.

  --to-eur           convert Cyprus pounds to euro
  --to-cyp           convert euro to Cyprus pounds
  --rate=R           convert at the rate R (euro per pound) by the window&apos;s
                     rule instead of the official EU rules
  --stored-rate      the same at the rate stored in the settings file
  --explain          write, for each amount, the rule, the exact value
                     before rounding and the result
  --locale           read and write the locale&apos;s decimal separator
                     instead of the point
  --document         read amounts as documents write them: &quot;CYP 1,234.56&quot;,
                     &quot;ΛΚ1.000,00&quot;, &quot;Λ.Κ.600,-&quot;, &quot;€ 12,50&quot;
  --decimal=point|comma
                     with --document: which one is the decimal separator
                     when a text alone cannot tell (&quot;1.250&quot;)
  --csv=COLUMN       read CSV from the FILEs or the standard input and add
                     the converted COLUMN (a number from 1, or a name in the
                     header) as a last field
  --separator=SEP    the CSV separator: &quot;,&quot;, &quot;;&quot; or &quot;tab&quot; (by default
                     taken from the first record)
  --no-header        the CSV input has no header record
  --keep-going       write an empty result for a bad amount and go on
  --help             show this help and exit
  --version          show the version and exit

By default the official EU rules apply: 1 EUR = 0.585274 CYP, exact
decimals, one rounding to the cent, a half away from zero.

Exit status: 0 when every amount was converted, 1 when an amount or an
input could not be, 2 for a usage error.
</source>
        <translation>Kullanım: valutor [--help | --version]
          valutor --to-eur|--to-cyp [SEÇENEK]... [TUTAR]...
          valutor --to-eur|--to-cyp --csv=SÜTUN [SEÇENEK]... [DOSYA]...
Kıbrıs lirası ile Euro arasında sabit kurla çevirir.
Seçeneksiz başlatılınca çevirici penceresini açar.

--to-eur ya da --to-cyp ile her TUTARI ya da standart girdinin her satırını
çevirir ve her satıra bir sonuç yazar. Ekran gerektirmez.

  --to-eur           Kıbrıs lirasını Euro&apos;ya çevirir
  --to-cyp           Euro&apos;yu Kıbrıs lirasına çevirir
  --rate=R           AB&apos;nin resmî kuralları yerine pencerenin kuralıyla,
                     R kuruyla (lira başına Euro) çevirir
  --stored-rate      aynısını ayar dosyasındaki kurla yapar
  --explain          her tutar için kuralı, yuvarlamadan önceki tam değeri
                     ve sonucu yazar
  --locale           nokta yerine yerel ayarların ondalık ayırıcısını
                     okur ve yazar
  --document         tutarları belgelerde yazıldığı gibi okur: &quot;CYP 1,234.56&quot;,
                     &quot;ΛΚ1.000,00&quot;, &quot;Λ.Κ.600,-&quot;, &quot;€ 12,50&quot;
  --decimal=point|comma
                     --document ile: metin tek başına belli etmediğinde
                     (&quot;1.250&quot;) hangisinin ondalık ayırıcı olduğu
  --csv=SÜTUN        DOSYALARDAN ya da standart girdiden CSV okur ve SÜTUNUN
                     (1&apos;den başlayan numarası ya da başlıktaki adı)
                     çevrilmiş değerini son alan olarak ekler
  --separator=SEP    CSV ayırıcısı: &quot;,&quot;, &quot;;&quot; ya da &quot;tab&quot; (verilmezse ilk
                     kayıttan anlaşılır)
  --no-header        CSV girdisinde başlık satırı yoktur
  --keep-going       hatalı bir tutar için boş sonuç yazar ve devam eder
  --help             bu yardımı gösterir ve çıkar
  --version          sürümü gösterir ve çıkar

Başka bir kural verilmezse AB&apos;nin resmî kuralları geçerlidir:
1 EUR = 0.585274 CYP, tam ondalık hesap, kuruşa tek yuvarlama,
yarım sıfırdan uzağa.

Çıkış durumu: tüm tutarlar çevrildiyse 0, bir tutar ya da girdi
çevrilemediyse 1, kullanım hatasında 2.
</translation>
    </message>
    <message>
        <source>cannot read the rate in the settings file: %1</source>
        <translation>ayar dosyasındaki kur okunamıyor: %1</translation>
    </message>
    <message>
        <source>cannot write the results: %1</source>
        <translation>sonuçlar yazılamıyor: %1</translation>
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
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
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
        <extracomment>%1 is the date and time the statement was made.</extracomment>
        <translation>Düzenlenme tarihi: %1</translation>
    </message>
    <message>
        <source>The other rule gives another cent: %1 instead of %2.</source>
        <extracomment>%1 is the result by the other rule, %2 the result shown.</extracomment>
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
        <extracomment>%1 is the line number, %2 the line&apos;s text, %3 &quot;not an amount&quot; or &quot;out of range&quot;.</extracomment>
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
        <source>Total of the amounts, %1, converted once: %2</source>
        <extracomment>%1 is the sum of the amounts of a list, %2 that sum converted.</extracomment>
        <translation>Tutarların toplamı (%1) tek seferde dönüştürülünce: %2</translation>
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
        <source>Official EU rules: 1 EUR = 0.585274 CYP, Council Regulation (EC) No 1135/2007; converted by Council Regulation (EC) No 1103/97, Articles 4 and 5: the rate used as it stands, never inverted or rounded, and the result rounded once to the nearest cent, a half rounded up.</source>
        <translation>Resmî AB kuralları: 1 EUR = 0,585274 CYP, 1135/2007 sayılı Konsey Tüzüğü (AT); 1103/97 sayılı Konsey Tüzüğü (AT), Madde 4 ve 5 uyarınca dönüştürülür: kur olduğu gibi kullanılır, hiçbir zaman tersine çevrilmez ya da yuvarlanmaz; sonuç en yakın sente bir kez yuvarlanır, yarım sent yukarı yuvarlanır.</translation>
    </message>
    <message>
        <source>Rate %1: the stored rate, 1 CYP = %1 EUR, set on %2. This is not the method of the regulations.</source>
        <extracomment>%1 is the rate in EURO per Cyprus pound, %2 the day it was set.</extracomment>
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
