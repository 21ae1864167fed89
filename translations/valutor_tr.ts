<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>ChangeDialog</name>
    <message>
        <source>the save button.</source>
        <translation>kaydet düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Click OK to return...</source>
        <translation>Geri dönmek için Tamam'a tıklayın...</translation>
    </message>
</context>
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
        <translation>1 MiB'tan uzun</translation>
    </message>
    <message>
        <source>cannot read the standard input: %1</source>
        <translation>standart girdi okunamıyor: %1</translation>
    </message>
    <message>
        <source>a record longer than 1 MiB</source>
        <translation>1 MiB'tan uzun bir kayıt</translation>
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

  --to-eur           Kıbrıs lirasını Euro'ya çevirir
  --to-cyp           Euro'yu Kıbrıs lirasına çevirir
  --rate=R           AB'nin resmî kuralları yerine pencerenin kuralıyla,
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
                     (1'den başlayan numarası ya da başlıktaki adı)
                     çevrilmiş değerini son alan olarak ekler
  --separator=SEP    CSV ayırıcısı: &quot;,&quot;, &quot;;&quot; ya da &quot;tab&quot; (verilmezse ilk
                     kayıttan anlaşılır)
  --no-header        CSV girdisinde başlık satırı yoktur
  --keep-going       hatalı bir tutar için boş sonuç yazar ve devam eder
  --help             bu yardımı gösterir ve çıkar
  --version          sürümü gösterir ve çıkar

Başka bir kural verilmezse AB'nin resmî kuralları geçerlidir:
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
        <translation>Valutor Çevirici</translation>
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
        <source>An error occured trying to write to the drive! Please</source>
        <translation>Diske yazılırken bir hata oluştu! Lütfen yeterli</translation>
    </message>
    <message>
        <source>check that you have sufficient access rights or contact</source>
        <translation>erişim haklarınız olduğunu denetleyin ya da destek için</translation>
    </message>
    <message>
        <source>the administrator for further support.</source>
        <translation>sistem yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>The program will now close...</source>
        <translation>Program şimdi kapanacak...</translation>
    </message>
    <message>
        <source>Click OK to return...</source>
        <translation>Geri dönmek için Tamam'a tıklayın...</translation>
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
        <translation>Valutor Döviz Çevirici v1.0</translation>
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
        <source>Open the maker's web site</source>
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
    <name>TFrmRates</name>
    <message>
        <source>Change Rate</source>
        <translation>Kuru Değiştir</translation>
    </message>
    <message>
        <source>Type the EURO rate against the Cyprus pound:</source>
        <translation>1 Kıbrıs lirasının Euro karşılığını yazın:</translation>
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
        <translation>Kuru kaydet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel this operation</source>
        <translation>Bu işlemi iptal et</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Help for this window</source>
        <translation>Bu pencere için yardım</translation>
    </message>
    <message>
        <source>No value entered! To change the current rate,</source>
        <translation>Değer girilmedi! Geçerli kuru değiştirmek için</translation>
    </message>
    <message>
        <source>please enter a decimal number and then click</source>
        <translation>lütfen ondalık bir sayı girin ve ardından</translation>
    </message>
    <message>
        <source>For the changes to take effect, the program</source>
        <translation>Değişikliklerin geçerli olması için programın</translation>
    </message>
    <message>
        <source>needs to close and you will need to start </source>
        <translation>kapanması ve sizin onu yeniden </translation>
    </message>
    <message>
        <source>it again.</source>
        <translation>başlatmanız gerekiyor.</translation>
    </message>
    <message>
        <source>The program will now close...</source>
        <translation>Program şimdi kapanacak...</translation>
    </message>
</context>
<context>
    <name>TFrmValutor</name>
    <message>
        <source> Valutor Currency Converter</source>
        <translation> Valutor Döviz Çevirici</translation>
    </message>
    <message>
        <source>Change the current rate</source>
        <translation>Geçerli kuru değiştir</translation>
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
        <translation>Tutarı bir alana yazın ve</translation>
    </message>
    <message>
        <source>Enter Key</source>
        <translation>Enter'a</translation>
    </message>
    <message>
        <source>or click convert.</source>
        <translation>ya da oka basın.</translation>
    </message>
    <message>
        <source>Type amount in Cyprus Pounds</source>
        <translation>Kıbrıs lirası tutarını yazın</translation>
    </message>
    <message>
        <source>left &lt; convert &gt; right</source>
        <translation>sol &lt; çevir &gt; sağ</translation>
    </message>
    <message>
        <source>Type the amount in Euro</source>
        <translation>Euro tutarını yazın</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Programı kapat</translation>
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
        <translation>&amp;Çevir</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Temizle</translation>
    </message>
    <message>
        <source>Status: Converting CYP pounds to EURO...</source>
        <translation>Durum: Kıbrıs lirası Euro'ya çevriliyor...</translation>
    </message>
    <message>
        <source>Status: Converting EURO to CYP pounds...</source>
        <translation>Durum: Euro Kıbrıs lirasına çevriliyor...</translation>
    </message>
    <message>
        <source>Status: Converted!</source>
        <translation>Durum: Çevrildi!</translation>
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
        <source>Please make sure you enter only numerical values in</source>
        <translation>Lütfen yalnızca sayısal değerler girin; tutar</translation>
    </message>
    <message>
        <source>the two decimal number format:   999.99</source>
        <translation>iki ondalıklı sayı biçiminde olmalı:   999,99</translation>
    </message>
    <message>
        <source>(Do not use: Aa-Zz characters, spaces or symbols)</source>
        <translation>(Kullanmayın: Aa-Zz harfleri, boşluk ya da simgeler)</translation>
    </message>
    <message>
        <source>Click OK to return...</source>
        <translation>Geri dönmek için Tamam'a tıklayın...</translation>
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
        <source>The last rate used with this program was:</source>
        <translation>Bu programla kullanılan son kur:</translation>
    </message>
    <message>
        <source>EURO %1  set on %2</source>
        <extracomment>%1 is the rate in EURO per Cyprus pound, %2 the day it was set.</extracomment>
        <translation>1 Kıbrıs lirası = %1 Euro, %2 tarihinden beri</translation>
    </message>
    <message>
        <source>Official &amp;EU Rules</source>
        <translation>Resmî &amp;AB Kuralları</translation>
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
        <translation>Valutor Ana Pencere</translation>
    </message>
    <message>
        <source>This is the main window where you can calculate the rates between EURO 
and Cyprus pounds.</source>
        <translation>Bu, Euro ile Kıbrıs lirası arasında çeviri yapabileceğiniz 
ana penceredir.</translation>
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
        <translation>Çevir resmi</translation>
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
        <translation>Kıbrıs lirasından EURO'ya çeviri:
====================
1. Kıbrıs lirası alanına (SOL) bir sayı yazın.
2. ENTER tuşuna basın ya da çevir okuna tıklayın.
3. EURO karşılığı SAĞ alanda görünür.

EURO'dan  Kıbrıs lirasına çeviri:
====================
1. SAĞ alana bir sayı yazın.
2. ENTER tuşuna basın ya da çevir okuna tıklayın.
3. Kıbrıs lirası karşılığı SOL alanda görünür.</translation>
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
        <translation>Bu düğme, kurları çevrimiçi görmek için varsayılan 
web sayfasını açar (bu adresi dilediğiniz gibi 
Araçlar &gt; [Bağlantıyı Değiştir] ile ayarlayın).</translation>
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
        <translation>Nasıl çevrilir</translation>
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
        <translation>Canlı Kurlar Bağlantısını Değiştir</translation>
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
        <translation>Bağlantıyı kaydet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel this operation</source>
        <translation>Bu işlemi iptal et</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Help for this window</source>
        <translation>Bu pencere için yardım</translation>
    </message>
    <message>
        <source>Value not changed! To change the current link,</source>
        <translation>Değer değişmedi! Geçerli bağlantıyı değiştirmek için</translation>
    </message>
    <message>
        <source>type, edit or paste a new link and then click</source>
        <translation>yeni bir bağlantı yazın, düzeltin ya da yapıştırın ve</translation>
    </message>
    <message>
        <source>The changes will take effect, the next time</source>
        <translation>Değişiklikler, programı bir sonraki</translation>
    </message>
    <message>
        <source>you will start the program.</source>
        <translation>başlatışınızda geçerli olacak.</translation>
    </message>
    <message>
        <source>Click OK to return to main window...</source>
        <translation>Ana pencereye dönmek için Tamam'a tıklayın...</translation>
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
        <translation>Buraya yeni bir web adresi yazın ya da yapıştırın.</translation>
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
        <translation>Vazgeç resmi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Vazgeç</translation>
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
        <translation>Vazgeç hakkında</translation>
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
        <translation>Burada çeviride kullanılacak EURO KURUNU elle 
değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Type the new rate here</source>
        <translation>Yeni kuru buraya yazın</translation>
    </message>
    <message>
        <source>Type the new rate in this field. Please keep the format  i.e. 
'9.99'</source>
        <translation>Yeni kuru bu alana yazın. Lütfen biçimi koruyun  örn. 
'9.99'</translation>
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
        <translation>Bu KAYDET düğmesiyle değişikliği saklarsınız. (Programı 
yeniden başlatmanız gerekir)</translation>
    </message>
    <message>
        <source>Cancel picture</source>
        <translation>Vazgeç resmi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Vazgeç</translation>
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
        <translation>Vazgeç hakkında</translation>
    </message>
</context>
</TS>