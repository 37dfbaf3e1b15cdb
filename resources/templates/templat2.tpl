<!--DOCTYPE HTML Public "-//W30//DTD W3 HTML 3.0//EN" -->
<HTML>
<HEAD>
<TITLE>Your name: home page</TITLE>
</HEAD>
<BODY>
<H1>Welcome to my home page</H1>
<IMG SRC="photo.gif" ALT="A photo of me" ALIGN=LEFT>
<P>A few words about yourself: what you do, what you like, where you live.</P>
<BR CLEAR=LEFT>
<H2>What's new</H2>
<UL>
<LI>The latest change to these pages
<LI>The one before it
</UL>
<H2>Favourite links</H2>
<UL>
<LI><A HREF="http://www.example.org/">A site worth a visit</A>
<LI><A HREF="http://www.example.com/">Another one</A>
</UL>
<HR>
<P>Last changed: date. Mail: <A HREF="mailto:you@example.org">you@example.org</A></P>
</BODY>
</HTML>
